// The decimal digits from which both real text forms are built: twelve
// significant digits of |x| and the decimal exponent, and their rounding to
// fewer kept digits.
#pragma once

#include <array>
#include <string>

#include "numbers/real.h"

class DecimalDigits {
 public:
  static constexpr int kCount = 12;

  // |x| rounded to 15 significant digits (what a double holds reliably),
  // then its first 12 digits, dropped and not rounded. Zero gives twelve
  // zeros and exponent 0. x must be finite.
  explicit DecimalDigits(Real x);

  // Digit `position` (1-based); positions outside 1..12 are 0.
  int Digit(int position) const;
  // E with 10^E <= |x| < 10^(E+1).
  int Exponent() const { return exponent_; }

  // Rounds half away from zero to `kept` digits (at most 11), looking only
  // at the 12 digits held: digits after the kept ones become 0; a carry past
  // the first digit gives 1 followed by zeros and raises the exponent; a
  // negative `kept` makes every digit 0.
  void RoundTo(int kept);

 private:
  std::array<signed char, kCount> digits_{};
  int exponent_ = 0;
};

// FixedText built digit by digit from DecimalDigits, the rule itself.
// FixedText gives the same characters by a faster way where it can.
std::string FixedTextByDigits(Real x, int width, int decimals);
