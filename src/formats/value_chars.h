// Numbers as scripts and spreadsheets take them, written in place: their
// full value.
#pragma once

#include <charconv>

#include "numbers/real.h"

// Room that any such text fits in.
inline constexpr int kValueCharsRoom = 32;

// The shortest decimal text that reads back as exactly the value ("110",
// "0.33", "1.2345678901234567e+20"); the end of the text.
inline char* PutShortestNumber(char* out, Real value) {
  return std::to_chars(out, out + kValueCharsRoom, value).ptr;
}
