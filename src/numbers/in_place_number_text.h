// The number forms that reports write by the million, inline: the text goes
// straight to its place (its length first, the blanks before it, then its
// digits backwards from its end), and with the decimals known when compiling
// a row's formatter holds no loop over them and no call. The characters are
// those of FixedText and IntegerText; number_text.cpp builds those on these.
// The report rows use the forms whose width is fixed too, which write the
// usual numbers as whole words of characters from tables.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/number_text.h"
#include "numbers/real.h"

namespace in_place {

// Decimals that the fast way of FixedText handles.
inline constexpr int kFastDecimals = 4;
inline constexpr double kPowersOfTen[kFastDecimals + 1] = {1, 10, 100, 1000, 10000};
// Below this scaled magnitude the kept digits are at most 10 of the 12 held,
// so the digit rule is plain rounding of the 15-digit value; and the rounded
// units fit in 32 bits.
inline constexpr double kFastScaledLimit = 4e9;
// Relative distance from a rounding half within which the 15-digit rounding
// of DecimalDigits or the error of the scaling could decide; generous. A
// scaled value of exactly a half is decided without the digits: |x| then lies
// within 2^-53 of the decimal half (a number of at most 11 digits), far
// closer than half a step of 15 digits, so the digit rule holds that half
// and rounds it away from zero.
inline constexpr double kFastHalfMargin = 1e-13;

inline constexpr int kBlankRun = 16;
inline constexpr char kBlanks[kBlankRun + 1] = "                ";

// Writes the blanks that right-align `length` characters in at least
// `width` (a short run as one fixed piece, which the room promised allows);
// the end of the aligned text, where its characters end.
inline char* BlanksBefore(char* out, int length, int width) {
  const int shown = std::max(width, length);
  if (shown <= kBlankRun)
    std::memcpy(out, kBlanks, kBlankRun);
  else
    std::memset(out, ' ', static_cast<std::size_t>(shown - length));
  return out + shown;
}

// The number of decimal digits of `value` (one for 0), from its bit length
// without a loop: bits x log10(2) (1233 / 4096) is the count or one less.
// With the lowest bit set the value compares alike with the powers of ten
// above 1 (they are even), and 0 counts as 1.
inline int DigitCount(std::uint32_t value) {
  static constexpr std::uint32_t kPowers[] = {1,      10,      100,      1000,      10000,
                                              100000, 1000000, 10000000, 100000000, 1000000000};
  const std::uint32_t odd = value | 1;
  const int guess = ((32 - std::countl_zero(odd)) * 1233) >> 12;
  return guess + (odd >= kPowers[guess] ? 1 : 0);
}

// Whether `value` has at most `digits` digits (at least one).
inline bool FitsWidth(std::uint32_t value, int digits) {
  static constexpr std::uint64_t kLimits[] = {
      1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000};
  return digits >= 10 || (digits >= 1 && value < kLimits[digits]);
}

// Writes the two digits of `pair` (below 100) backwards ending before `end`.
inline char* PairBackwards(char* end, std::uint32_t pair) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  std::memcpy(end - 2, kPairs + pair * 2, 2);
  return end - 2;
}

// Writes the decimal digits of `value` backwards ending before `end`, two
// at a time.
inline char* DigitsBackwards(char* end, std::uint32_t value) {
  for (; value >= 100; value /= 100) end = PairBackwards(end, value % 100);
  if (value >= 10) return PairBackwards(end, value);
  *--end = static_cast<char>('0' + value);
  return end;
}

// The units of `magnitude` (|x|) in steps of 10^-Decimals, rounded, for the
// common case: a finite magnitude whose scaled value lies away from a
// rounding half; false where the digit rule must decide, and for
// infinities and NaN.
template <int Decimals>
[[gnu::always_inline]] inline bool FastUnits(Real magnitude, std::uint32_t& units) {
  static_assert(Decimals >= 0 && Decimals <= kFastDecimals);
  const double scaled = magnitude * kPowersOfTen[Decimals];
  if (!(scaled < kFastScaledLimit)) return false;
  units = static_cast<std::uint32_t>(scaled);
  const double fraction = scaled - units;  // exact below 2^52
  // Near a half only within the margin at the largest value taken: one
  // comparison decides almost every number.
  const double fromHalf = std::fabs(fraction - 0.5);
  if (fromHalf <= kFastHalfMargin * kFastScaledLimit) [[unlikely]] {
    if (fraction != 0.5 && fromHalf <= kFastHalfMargin * scaled) return false;
  }
  units += fraction >= 0.5 ? 1 : 0;
  return true;
}

// Writes the point and the `Decimals` digits of `decimals` (below
// 10^Decimals) ending before `end`; where they begin. What is left for the
// last pair or the odd digit needs no remainder.
template <int Decimals>
[[gnu::always_inline]] inline char* DecimalsBackwards(char* end, std::uint32_t decimals) {
  char* begin = end;
  for (int place = 0; place + 2 <= Decimals; place += 2, decimals /= 100)
    begin = PairBackwards(begin, place + 2 == Decimals ? decimals : decimals % 100);
  if constexpr (Decimals % 2 != 0) *--begin = static_cast<char>('0' + decimals);
  *--begin = '.';
  return begin;
}

// FixedText for the common case (FastUnits). Writes nothing and gives
// nullptr where the digit rule must decide, and for infinities and NaN.
// Always inline: a call would cost as much as the work.
template <int Decimals>
[[gnu::always_inline]] inline char* PutFastFixedText(char* out, Real x, int width) {
  std::uint32_t units = 0;
  if (!FastUnits<Decimals>(std::fabs(x), units)) return nullptr;
  constexpr auto kScale = static_cast<std::uint32_t>(kPowersOfTen[Decimals]);
  const std::uint32_t whole = units / kScale;

  // Where the text ends: usually it fits its width, and the end is known at
  // once (what follows need not wait for the digits); otherwise the digit
  // count gives its length.
  constexpr int kFractionLength = Decimals > 0 ? Decimals + 1 : 0;
  const int sign = x < 0 ? 1 : 0;
  char* const end = FitsWidth(whole, width - kFractionLength - sign)
                        ? BlanksBefore(out, 0, width)
                        : BlanksBefore(out, sign + DigitCount(whole) + kFractionLength, width);
  if constexpr (Decimals > 0) DecimalsBackwards<Decimals>(end, units % kScale);
  char* const wholeStart = DigitsBackwards(end - kFractionLength, whole);
  if (x < 0) wholeStart[-1] = '-';
  return end;
}

inline constexpr std::uint32_t kEightDigitLimit = 100000000;
inline constexpr std::uint32_t kPowersOfTen8[] = {1,      10,      100,      1000,     10000,
                                                  100000, 1000000, 10000000, 100000000};

// The four characters of every number below 10^4: with leading zeros
// (`blanked` false) or with blanks in their place, the last digit always
// shown.
struct FourDigitTable {
  char Text[10000][4];
};
constexpr FourDigitTable MakeFourDigitTable(bool blanked) {
  FourDigitTable table{};
  for (int n = 0; n < 10000; ++n) {
    int rest = n;
    for (int place = 3; place >= 0; --place, rest /= 10) {
      const bool blank = blanked && place < 3 && rest == 0;
      table.Text[n][place] = blank ? ' ' : static_cast<char>('0' + rest % 10);
    }
  }
  return table;
}
inline constexpr FourDigitTable kFourDigits = MakeFourDigitTable(false);
inline constexpr FourDigitTable kFourDigitsBlanked = MakeFourDigitTable(true);

inline std::uint32_t FourCharacters(const FourDigitTable& table, std::uint32_t n) {
  std::uint32_t characters = 0;
  std::memcpy(&characters, table.Text[n], sizeof characters);
  return characters;
}

// The point and the `Decimals` digits (at most 3) of every number below
// 10^Decimals, each in four bytes, written as one piece.
template <int Decimals>
struct PointAndDecimalsTable {
  static_assert(Decimals >= 1 && Decimals <= 3);
  char Text[kPowersOfTen8[Decimals]][4];
};
template <int Decimals>
constexpr PointAndDecimalsTable<Decimals> MakePointAndDecimalsTable() {
  PointAndDecimalsTable<Decimals> table{};
  for (std::uint32_t n = 0; n < kPowersOfTen8[Decimals]; ++n) {
    table.Text[n][0] = '.';
    std::uint32_t rest = n;
    for (int place = Decimals; place >= 1; --place, rest /= 10)
      table.Text[n][place] = static_cast<char>('0' + rest % 10);
  }
  return table;
}
template <int Decimals>
inline constexpr PointAndDecimalsTable<Decimals> kPointAndDecimals =
    MakePointAndDecimalsTable<Decimals>();

// Writes `whole` (below 10^8) right-aligned in at least `Width` places (at
// most 8), as one word of eight characters from one or two table entries,
// the leading zeros blanks; the end of its digits. Eight bytes are written,
// those past the end to be overwritten. The length comes from comparisons
// that branch, not from the digits, so that the place of what follows is
// known before they are.
template <int Width>
[[gnu::always_inline]] inline char* PutWholeDigits(char* out, std::uint32_t whole) {
  static_assert(Width >= 1 && Width <= 8);
  constexpr std::uint32_t kFits = kPowersOfTen8[Width];
  int shown = 8;
  if (whole < kFits) {
    shown = Width;
  } else if (whole < 10 * kFits) {
    shown = Width + 1;
  } else {
    shown = DigitCount(whole);
  }
  // The first four characters and the last four.
  std::uint64_t first = 0x20202020;
  std::uint64_t second = 0;
  if (whole < 10000) {
    second = FourCharacters(kFourDigitsBlanked, whole);
  } else {
    const std::uint32_t high = whole / 10000;
    first = FourCharacters(kFourDigitsBlanked, high);
    second = FourCharacters(kFourDigits, whole - high * 10000);
  }
  // The last `shown` of the eight characters first.
  const int dropped = 8 * (8 - shown);
  std::uint64_t text = 0;
  if constexpr (std::endian::native == std::endian::little)
    text = (first | second << 32) >> dropped;
  else
    text = (first << 32 | second) << dropped;
  std::memcpy(out, &text, sizeof text);
  return out + shown;
}

}  // namespace in_place

// PutFixedText with the decimals and the width fixed when compiling: a
// number that is not negative with a whole part below 10^8 as one word of
// digits (PutWholeDigits) and the decimals (at most 3) from a table, the
// others by PutFixedText.
template <int Decimals, int Width>
[[gnu::always_inline]] inline char* PutFixedText(char* out, Real x) {
  constexpr int kFractionLength = Decimals > 0 ? Decimals + 1 : 0;
  constexpr auto kScale = static_cast<std::uint32_t>(in_place::kPowersOfTen[Decimals]);
  // Whether the units that FastUnits takes may have a whole part of more
  // than eight digits.
  constexpr bool kWholeMayOverflow =
      in_place::kFastScaledLimit / kScale > in_place::kEightDigitLimit;
  std::uint32_t units = 0;
  if (!(x >= 0) || !in_place::FastUnits<Decimals>(x, units) ||
      (kWholeMayOverflow && units / kScale >= in_place::kEightDigitLimit)) {
    return PutFixedText(out, x, Width, Decimals);
  }
  const std::uint32_t whole = units / kScale;
  char* const end = in_place::PutWholeDigits<Width - kFractionLength>(out, whole);
  if constexpr (Decimals == 0) {
    return end;
  } else {
    std::memcpy(end, in_place::kPointAndDecimals<Decimals>.Text[units - whole * kScale], 4);
    return end + kFractionLength;
  }
}

inline char* PutIntegerText(char* out, std::int32_t n, int width) {
  const std::uint32_t magnitude =
      n < 0 ? 0U - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  char* const end =
      in_place::BlanksBefore(out, (n < 0 ? 1 : 0) + in_place::DigitCount(magnitude), width);
  char* const begin = in_place::DigitsBackwards(end, magnitude);
  if (n < 0) begin[-1] = '-';
  return end;
}

// PutIntegerText with the width (at most 8) fixed when compiling: a number
// that is not negative and below 10^8 as one word of digits.
template <int Width>
[[gnu::always_inline]] inline char* PutIntegerText(char* out, std::int32_t n) {
  if (n < 0 || n >= static_cast<std::int32_t>(in_place::kEightDigitLimit))
    return PutIntegerText(out, n, Width);
  return in_place::PutWholeDigits<Width>(out, static_cast<std::uint32_t>(n));
}
