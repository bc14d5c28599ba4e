/*
 * Splits |x| into decimal digits and an exponent, then builds fixed-point text from them.
 * FixedTextByDigits constructs the digits, rounds them once and only then reads the exponent that
 * places the point, since rounding can raise it.
 */
#include "numbers/decimal_digits.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

namespace {

// Significant digits a double holds reliably; the digits are read from |x|
// rounded to this many.
constexpr int kReliableDigits = 15;

}  // namespace

DecimalDigits::DecimalDigits(Real x) {
  assert(std::isfinite(x));
  // The member initializers already hold twelve zeros and exponent 0.
  if (x == 0) return;
  // "d.dddddddddddddde+XX": 15 correctly rounded significant digits.
  char text[40];
  const auto result = std::to_chars(text, text + sizeof text, std::fabs(x),
                                    std::chars_format::scientific, kReliableDigits - 1);
  assert(result.ec == std::errc());
  digits_[0] = static_cast<signed char>(text[0] - '0');
  for (int i = 1; i < kCount; ++i)
    digits_[static_cast<std::size_t>(i)] =
        static_cast<signed char>(text[static_cast<std::size_t>(i + 1)] - '0');
  // Skips the first digit, the point, 14 decimals and the "e". The plus sign is skipped next
  // because from_chars does not accept one.
  const char* exponentText = text + 2 + (kReliableDigits - 1) + 1;  // after "e"
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, result.ptr, exponent_);
}

int DecimalDigits::Digit(int position) const {
  if (position < 1 || position > kCount) return 0;
  return digits_[static_cast<std::size_t>(position - 1)];
}

void DecimalDigits::RoundTo(int kept) {
  assert(kept < kCount);
  if (kept < 0) {
    digits_.fill(0);
    return;
  }
  // The first dropped digit alone decides. For 9.96 with 2 kept it is 6, so both nines become 0,
  // the first digit becomes 1 and the exponent goes from 0 to 1, giving 10.
  const bool roundUp = digits_[static_cast<std::size_t>(kept)] >= 5;
  for (int i = kept; i < kCount; ++i) digits_[static_cast<std::size_t>(i)] = 0;
  if (!roundUp) return;
  int i = kept - 1;
  while (i >= 0 && digits_[static_cast<std::size_t>(i)] == 9)
    digits_[static_cast<std::size_t>(i--)] = 0;
  if (i >= 0) {
    ++digits_[static_cast<std::size_t>(i)];
  } else {
    digits_[0] = 1;
    ++exponent_;
  }
}

std::string FixedTextByDigits(Real x, int width, int decimals) {
  decimals = std::clamp(decimals, 0, DecimalDigits::kCount - 1);
  DecimalDigits digits(x);
  // Digits before the point plus decimals: 12.345 with 2 decimals has exponent 1 and keeps 4,
  // giving 12.35. For 0.006 it keeps 0, and the carry alone gives 0.01.
  const int kept = decimals + digits.Exponent() + 1;
  digits.RoundTo(kept > DecimalDigits::kCount - 1 ? DecimalDigits::kCount - 1 : kept);
  const int exponent = digits.Exponent();

  std::string text;
  // The sign comes from x, not from the rounded digits, so -0.001 with 2 decimals gives "-0.00".
  if (x < 0) text += '-';
  if (exponent < 0) {
    text += '0';
  } else {
    for (int position = 1; position <= exponent + 1; ++position)
      text += static_cast<char>('0' + digits.Digit(position));
  }
  if (decimals > 0) {
    text += '.';
    // Below 1 the first positions can be 0 or negative; Digit gives 0 there, which writes the
    // zeros after the point.
    for (int place = 1; place <= decimals; ++place)
      text += static_cast<char>('0' + digits.Digit(exponent + 1 + place));
  }
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}
