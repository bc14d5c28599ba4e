/*
 * Builds CSV records in one reusable buffer. Each value goes through Separate, which either starts
 * a fresh record after End or puts a comma before the next field.
 */
#include "cli/csv_record.h"

#include "formats/csv_field.h"
#include "formats/script_text.h"

void CsvRecord::Separate() {
  if (ended_) {
    text_.clear();
    ended_ = false;
  } else {
    text_ += ',';
  }
}

CsvRecord& CsvRecord::Field(std::string_view utf8) {
  Separate();
  const std::size_t start = text_.size();
  text_.resize(start + CsvFieldRoom(utf8));
  // PutCsvField returns the end of what it wrote, so this second resize cuts off the room left
  // unused.
  text_.resize(
      static_cast<std::size_t>(PutCsvField(text_.data() + start, utf8, ',') - text_.data()));
  return *this;
}

CsvRecord& CsvRecord::Plain(std::string_view text) {
  Separate();
  text_ += text;
  return *this;
}

CsvRecord& CsvRecord::Number(Real value) { return Field(FullNumber(value)); }

CsvRecord& CsvRecord::Integer(long value) { return Field(std::to_string(value)); }

// The view points into text_, so it must be used or copied before the next field is added.
std::string_view CsvRecord::End() {
  text_ += "\r\n";
  ended_ = true;
  return text_;
}
