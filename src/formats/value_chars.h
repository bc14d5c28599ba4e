// Values as scripts and spreadsheets take them, written in place: a number
// with its full value, a date and time in ISO 8601.
#pragma once

#include <charconv>
#include <cstdio>

#include "formats/table.h"
#include "plant/real.h"

// Room that any such text fits in.
inline constexpr int kValueCharsRoom = 32;

// The shortest decimal text that reads back as exactly the value ("110",
// "0.33", "1.2345678901234567e+20"); the end of the text.
inline char* PutShortestNumber(char* out, Real value) {
  return std::to_chars(out, out + kValueCharsRoom, value).ptr;
}

// "2027-01-11T08:30", local time without a zone.
inline char* PutIsoDateTime(char* out, const DateTime& d) {
  const int length = std::snprintf(out, kValueCharsRoom, "%04d-%02d-%02dT%02d:%02d", d.Year,
                                   d.Month, d.Day, d.Hour, d.Minute);
  return out + length;
}
