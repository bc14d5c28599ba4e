// One record of a CSV table (RFC 4180): fields separated by commas, a field
// holding a comma, a quote or a line break enclosed in quotes with its quotes
// doubled, the record ended by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "numbers/real.h"

class CsvRecord {
 public:
  CsvRecord& Field(std::string_view utf8);
  CsvRecord& Number(Real value);  // its full value
  CsvRecord& Integer(long value);
  // A field known to hold no comma, quote or line break (a date-time), as it is.
  CsvRecord& Plain(std::string_view text);
  // The record with its line end; the next field starts a new record.
  std::string_view End();

 private:
  void Separate();

  std::string text_;
  bool ended_ = true;
};
