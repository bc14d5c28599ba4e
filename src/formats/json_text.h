// The pieces of a JSON document written in place, so that the rows of a plan
// need no document object: strings escaped as the JSON library escapes them
// (UTF-8 kept, control characters escaped) and numbers by the library's own
// number writer, the bytes its documents have always held ("110.0",
// "4369.1500000000005", "1e+20").
#pragma once

#include <cstddef>
#include <string_view>

#include "numbers/real.h"

// The most a number takes.
inline constexpr std::size_t kJsonNumberRoom = 32;

// The room the quoted, escaped text may take.
inline constexpr std::size_t JsonStringRoom(std::string_view utf8) { return 6 * utf8.size() + 2; }

// The text (UTF-8) quoted and escaped; the end of what was written.
char* PutJsonString(char* out, std::string_view utf8);

// The value with digits that read back as it, ".0" after a whole number
// below 10^15 and an exponent of at least two digits past that or below
// 10^-4; "null" for a value that is not finite.
char* PutJsonNumber(char* out, Real value);
