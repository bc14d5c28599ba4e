#include "cli/csv_record.h"

#include "cli/script_text.h"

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
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
    text_ += utf8;
    return *this;
  }
  text_ += '"';
  for (const char c : utf8) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
  return *this;
}

CsvRecord& CsvRecord::Plain(std::string_view text) {
  Separate();
  text_ += text;
  return *this;
}

CsvRecord& CsvRecord::Number(Real value) { return Field(FullNumber(value)); }

CsvRecord& CsvRecord::Integer(long value) { return Field(std::to_string(value)); }

std::string_view CsvRecord::End() {
  text_ += "\r\n";
  ended_ = true;
  return text_;
}
