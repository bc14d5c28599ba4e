// The text forms of numbers: how reals and integers appear in dialogs, data
// files and reports, how typed texts become numbers, and the two roundings
// of the calculations. All pure functions over code page 866 text.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/real.h"

// A real in 17 characters, " 2.4000000000E+01", as every dialog field shows it.
std::string ScientificText(Real x);

// A real right-aligned in at least `width` characters with `decimals` places.
std::string FixedText(Real x, int width, int decimals);

// An integer right-aligned in at least `width` characters.
std::string IntegerText(std::int32_t n, int width);

// Beyond its width, the room that a number written in place may use: the
// longest text of FixedText, that of the largest double ("-", 309 digits,
// ".", 11 decimals), with some to spare.
inline constexpr int kNumberTextRoom = 336;
// The same characters written at `out`, which has room for width +
// kNumberTextRoom bytes; the end of what was written. Reports
// format their rows with these straight into the write buffer; PutIntegerText
// and the forms with the decimals fixed when compiling are inline, in
// in_place_number_text.h.
char* PutFixedText(char* out, Real x, int width, int decimals);

// Result of a parse: the value and the error position, 0 when accepted,
// otherwise the 1-based position where the scan stopped (and value 0).
template <typename T>
struct Parsed {
  T Value;
  int ErrorPosition;
  bool Ok() const { return ErrorPosition == 0; }
};

Parsed<Real> ParseReal(std::string_view text);
Parsed<std::int32_t> ParseInteger(std::string_view text);

// Nearest whole number, halves away from zero; the caller keeps x within
// the 32-bit range (values outside are clamped).
std::int32_t RoundReal(Real x);

// x with its fraction dropped toward zero, exactly.
Real WholePart(Real x);

// The whole part of a quotient as a decimal reader expects it: a quotient
// within 1e-9 x max(1, |q|) of a whole number is that whole number (the
// nearest, a half away from zero as RoundReal rounds it), so that 0.3 / 0.1
// counts as 3; otherwise WholePart(q). From |q| = 5 x 10^8 on the tolerance
// reaches a half, and every quotient counts as whole.
Real QuotientWholePart(Real quotient);

namespace number_text_detail {

inline constexpr Real kWholeQuotientTolerance = 1e-9;

// The whole number nearest to q, a half away from zero, as RoundReal rounds:
// the tolerance takes a half from |q| = 5 x 10^8 on, and then the way it
// goes decides a count. Adding 1.5 x 2^52 leaves no fraction to a magnitude
// below 2^51 (a half going to the even neighbour), and subtracting it again
// is exact; a half is then put away from zero, exactly too. The calculations
// ask this at every event, so the usual case costs no library call.
inline Real NearestWhole(Real q) {
  constexpr Real kShift = 6755399441055744.0;  // 1.5 x 2^52
  if (!(std::fabs(q) < 0x1p51)) return std::round(q);
  const Real nearest = (q + kShift) - kShift;
  if (std::fabs(q - nearest) == 0.5) return q + std::copysign(0.5, q);
  return nearest;
}

inline bool NearWhole(Real quotient, Real nearest) {
  return std::fabs(quotient - nearest) <=
         kWholeQuotientTolerance * std::max(1.0, std::fabs(quotient));
}

}  // namespace number_text_detail

// Whether a quotient counts as whole under the same tolerance.
inline bool IsWholeQuotient(Real quotient) {
  return number_text_detail::NearWhole(quotient, number_text_detail::NearestWhole(quotient));
}
