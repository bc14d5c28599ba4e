/*
 * Writes numbers as right-aligned text and reads them back. The writers put characters into a
 * caller's buffer and return the end of the text; TextOf turns that into a string, and
 * PutFixedText tries the quick way before the digit-by-digit one. The readers skip blanks, take a
 * sign and scan digits, then give either a value with position 0 or a refusal with the 1-based
 * place where reading failed. A number out of range is refused one past the end of the text.
 */
#include "numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "numbers/decimal_digits.h"
#include "numbers/in_place_number_text.h"

namespace {

// The range of Real: larger magnitudes are errors, smaller ones become 0.
const Real kLargestReal = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
const Real kSmallestReal = std::ldexp(1.0, -128);

constexpr int kMaxExponent = 63;
// These two bound the power of ten left once the mantissa is read as a whole number, not the
// exponent as written.
constexpr int kMinPower = -74;
constexpr int kMaxPower = 38;

// Values a double can hold but a Real cannot: shown as words, never read.
char* PutNonFiniteText(char* out, Real x, int width) {
  // NaN is tested first because x < 0 is false for it and it would otherwise be shown as "INF".
  const std::string_view text = std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF";
  char* const end = in_place::BlanksBefore(out, static_cast<int>(text.size()), width);
  std::memcpy(end - text.size(), text.data(), text.size());
  return end;
}

// The fast way for decimals known only when running; nullptr where it does not go.
char* PutFastFixedText(char* out, Real x, int width, int decimals) {
  // The decimals are a template argument of the fast form, so each count needs its own case; the
  // cases must stay within kFastDecimals.
  switch (decimals) {
    case 0:
      return in_place::PutFastFixedText<0>(out, x, width);
    case 1:
      return in_place::PutFastFixedText<1>(out, x, width);
    case 2:
      return in_place::PutFastFixedText<2>(out, x, width);
    case 3:
      return in_place::PutFastFixedText<3>(out, x, width);
    case 4:
      return in_place::PutFastFixedText<4>(out, x, width);
    default:
      return nullptr;
  }
}

// The text that `put` writes in place, given width + kNumberTextRoom bytes.
template <typename Put>
std::string TextOf(int width, Put put) {
  // The buffer starts at its largest size and is cut to the end that `put` returns, so `put` must
  // not write more than width + kNumberTextRoom bytes. A negative width counts as 0.
  std::string text(static_cast<std::size_t>(std::max(width, 0) + kNumberTextRoom), ' ');
  text.resize(static_cast<std::size_t>(put(text.data()) - text.data()));
  return text;
}

template <typename T>
Parsed<T> Accepted(T value) {
  return {value, 0};
}

// The position is 1-based because 0 means success. Passing text.size() as the index therefore
// points just past the last character.
template <typename T>
Parsed<T> RefusedAt(std::size_t index) {
  return {T{}, static_cast<int>(index) + 1};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A run of digits in base 10 or 16 from `index`, its value saturated at
// `limit` + 1 so that any longer run still counts as too large.
struct DigitRun {
  // Index of the first character after the run; equal to the starting index when there were no
  // digits.
  std::size_t End;
  unsigned long long Value;
  int Significant;  // digits after the leading zeros
};
// Capping at every step keeps the product far from overflow however long the run is. With limit
// 63, "640" goes 6, 64, 64, and the caller sees a value above its limit.
DigitRun ScanDigits(std::string_view text, std::size_t index, int base, unsigned long long limit) {
  DigitRun run{index, 0, 0};
  while (run.End < text.size()) {
    const int digit =
        base == 16 ? HexValue(text[run.End]) : (IsDigit(text[run.End]) ? text[run.End] - '0' : -1);
    if (digit < 0) break;
    if (run.Value != 0 || digit != 0) ++run.Significant;
    run.Value =
        std::min(run.Value * static_cast<unsigned>(base) + static_cast<unsigned>(digit), limit + 1);
    ++run.End;
  }
  return run;
}

// Only spaces are skipped; a tab is left for the caller to refuse.
std::size_t SkipBlanks(std::string_view text) {
  std::size_t index = 0;
  while (index < text.size() && text[index] == ' ') ++index;
  return index;
}

}  // namespace

// The 17 places are a sign or blank, one digit, the point, ten decimals, "E", the exponent's sign
// and two exponent digits: 1234.5 gives " 1.2345000000E+03".
std::string ScientificText(Real x) {
  constexpr int kWidth = 17;
  if (!std::isfinite(x))
    return TextOf(kWidth, [&](char* out) { return PutNonFiniteText(out, x, kWidth); });
  std::string text;
  DecimalDigits digits(x);
  // Rounds the twelve digits held to the eleven shown. The exponent is read afterwards, since a
  // carry can raise it.
  digits.RoundTo(DecimalDigits::kCount - 1);
  const int exponent = digits.Exponent();

  text.reserve(kWidth);
  text += x < 0 ? '-' : ' ';
  text += static_cast<char>('0' + digits.Digit(1));
  text += '.';
  for (int position = 2; position <= DecimalDigits::kCount - 1; ++position)
    text += static_cast<char>('0' + digits.Digit(position));
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

// Non-finite values go first, because DecimalDigits asserts a finite x. The fast form writes
// nothing when it gives nullptr, so the digit rule can start again at `out`.
char* PutFixedText(char* out, Real x, int width, int decimals) {
  if (!std::isfinite(x)) return PutNonFiniteText(out, x, width);
  if (char* const end = PutFastFixedText(out, x, width, decimals)) return end;
  const std::string text = FixedTextByDigits(x, width, decimals);
  return std::copy(text.begin(), text.end(), out);
}

std::string FixedText(Real x, int width, int decimals) {
  return TextOf(width, [&](char* out) { return PutFixedText(out, x, width, decimals); });
}

std::string IntegerText(std::int32_t n, int width) {
  return TextOf(width, [&](char* out) { return PutIntegerText(out, n, width); });
}

// Gathers the mantissa's digits without the point and corrects the exponent for it: "12.5E1" gives
// digits 125, one of them after the point, so the power is 0 and the value 125. Digits may be
// absent on one side of the point, and the exponent may be hexadecimal after "$".
Parsed<Real> ParseReal(std::string_view text) {
  std::size_t index = SkipBlanks(text);
  bool negative = false;
  if (index < text.size() && (text[index] == '+' || text[index] == '-'))
    negative = text[index++] == '-';

  // The mantissa: its digits, and how many of them follow the point.
  std::string digits;
  int digitsAfterPoint = 0;
  const std::size_t mantissaStart = index;
  while (index < text.size() && IsDigit(text[index])) digits += text[index++];
  if (index < text.size() && text[index] == '.') {
    ++index;
    while (index < text.size() && IsDigit(text[index])) {
      digits += text[index++];
      ++digitsAfterPoint;
    }
  } else if (index == mantissaStart) {
    return RefusedAt<Real>(index);
  }

  long long exponent = 0;
  if (index < text.size() && (text[index] == 'E' || text[index] == 'e')) {
    ++index;
    bool negativeExponent = false;
    if (index < text.size() && (text[index] == '+' || text[index] == '-'))
      negativeExponent = text[index++] == '-';
    int base = 10;
    if (index < text.size() && text[index] == '$') {
      base = 16;
      ++index;
    }
    const DigitRun run = ScanDigits(text, index, base, kMaxExponent);
    if (run.End == index) return RefusedAt<Real>(index);
    index = run.End;
    if (run.Value > static_cast<unsigned long long>(kMaxExponent))
      return RefusedAt<Real>(text.size());
    exponent =
        negativeExponent ? -static_cast<long long>(run.Value) : static_cast<long long>(run.Value);
  }
  if (index < text.size()) return RefusedAt<Real>(index);

  const long long power = exponent - digitsAfterPoint;
  // Checked before the value is known, so the way a number is written matters: "1.5E-73" has power
  // -74 and passes, "1.55E-73" has -75 and is refused, and so is "0E39".
  if (power < kMinPower || power > kMaxPower) return RefusedAt<Real>(text.size());

  const std::size_t firstSignificant = digits.find_first_not_of('0');
  // Nothing but zeros gives a plain 0, and a minus sign is dropped.
  if (firstSignificant == std::string::npos) return Accepted<Real>(0);
  // The correctly rounded double of the decimal text, read without a point
  // so that no locale takes part.
  std::string decimal = digits.substr(firstSignificant) + 'e' + std::to_string(power);
  Real value = 0;
  const auto result = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Only the far ends of double overflow or underflow here; both lie
    // beyond the range of Real.
    if (power > 0) return RefusedAt<Real>(text.size());
    return Accepted<Real>(0);
  }
  // The magnitude is compared before the sign is applied, so both signs share one range. Too large
  // is an error, while too small quietly becomes 0.
  if (value > kLargestReal) return RefusedAt<Real>(text.size());
  if (value < kSmallestReal) return Accepted<Real>(0);
  return Accepted(negative ? -value : value);
}

// Decimal text must fit the signed range, but hexadecimal text gives the 32-bit pattern itself, so
// "$FFFFFFFF" reads as -1.
Parsed<std::int32_t> ParseInteger(std::string_view text) {
  constexpr unsigned long long kLargestMagnitude = 2147483648ULL;  // of -2147483648
  std::size_t index = SkipBlanks(text);
  bool negative = false;
  if (index < text.size() && (text[index] == '+' || text[index] == '-'))
    negative = text[index++] == '-';

  const bool hexadecimal = index < text.size() && text[index] == '$';
  if (hexadecimal) ++index;
  const DigitRun run = ScanDigits(text, index, hexadecimal ? 16 : 10,
                                  hexadecimal ? 0xFFFFFFFFULL : kLargestMagnitude);
  if (run.End == index) return RefusedAt<std::int32_t>(index);
  if (run.End < text.size()) return RefusedAt<std::int32_t>(run.End);

  std::uint32_t pattern;
  if (hexadecimal) {
    // Leading zeros are not counted, so "$0000000001" is accepted. A ninth significant digit would
    // be lost in the cast to 32 bits.
    if (run.Significant > 8) return RefusedAt<std::int32_t>(text.size());
    pattern = static_cast<std::uint32_t>(run.Value);
  } else {
    // A minus sign allows one more, for -2147483648.
    if (run.Value > (negative ? kLargestMagnitude : kLargestMagnitude - 1))
      return RefusedAt<std::int32_t>(text.size());
    pattern = static_cast<std::uint32_t>(run.Value);
  }
  // Unsigned negation wraps without overflow: the magnitude 2147483648 keeps its pattern, which
  // converts to the smallest int32.
  if (negative) pattern = 0U - pattern;
  return Accepted(static_cast<std::int32_t>(pattern));
}

// Limits the value before the cast, because converting a double outside the int32 range is
// undefined. Infinities end at the nearest limit, and NaN gives 0.
std::int32_t RoundReal(Real x) {
  if (std::isnan(x)) return 0;
  const Real rounded = std::round(x);  // halves away from zero
  if (rounded <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (rounded >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

Real WholePart(Real x) { return std::trunc(x); }

// Takes the nearest whole number when NearWhole accepts it and drops the fraction otherwise, so
// that a quotient just short of a whole number through rounding error need not lose a unit.
Real QuotientWholePart(Real quotient) {
  const Real nearest = number_text_detail::NearestWhole(quotient);
  return number_text_detail::NearWhole(quotient, nearest) ? nearest : WholePart(quotient);
}
