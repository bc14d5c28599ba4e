// Numbers as scripts and spreadsheets take them, written in place: their
// full value. A plan's quantities are mostly sums of hours with a few
// decimals, which take a short way; others the general one.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/real.h"

// Room that any such text fits in.
inline constexpr int kValueCharsRoom = 32;

// A magnitude of at most 4 decimals below 10^11, which reads back exactly as
// Units + TenThousandths / 10^4: its shortest digits are those.
struct FewDecimals {
  std::uint64_t Units = 0;
  unsigned TenThousandths = 0;

  // Whether `magnitude` (not negative) is one.
  bool Of(Real magnitude) {
    if (!(magnitude < 1e11)) return false;
    // Rounded to the nearest whole number (below 2^52, adding and taking
    // away 2^52 does it, without a call to the library).
    const double scaled = magnitude * 10000 + 0x1p52 - 0x1p52;
    if (scaled / 10000 != magnitude) return false;
    const auto whole = static_cast<std::uint64_t>(scaled);
    Units = whole / 10000;
    TenThousandths = static_cast<unsigned>(whole % 10000);
    return true;
  }

  // The units, then the fraction's digits without trailing zeros after a
  // point (none for a whole number); the end.
  char* Put(char* out) const {
    out = std::to_chars(out, out + kValueCharsRoom, Units).ptr;
    if (TenThousandths == 0) return out;
    unsigned fraction = TenThousandths;
    int decimals = 4;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --decimals;
    }
    *out++ = '.';
    for (int k = decimals - 1; k >= 0; --k) {
      out[k] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    return out + decimals;
  }
};

// The shortest decimal text that reads back as exactly the value ("110",
// "0.33", "1.2345678901234567e+20", "1e+05" where that is shorter than
// "100000"), as std::to_chars writes it; the end of the text.
inline char* PutShortestNumber(char* out, Real value) {
  FewDecimals few;
  // Left to the general way: the forms whose scientific text is as short
  // (whole numbers from 10^4 with a trailing zero, 0.000x) and zeros.
  if (value != 0 && few.Of(std::fabs(value)) &&
      (few.Units < 10000 || few.Units % 10 != 0 || few.TenThousandths != 0) &&
      (few.Units != 0 || few.TenThousandths >= 10)) {
    if (value < 0) *out++ = '-';
    return few.Put(out);
  }
  return std::to_chars(out, out + kValueCharsRoom, value).ptr;
}
