#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal_digits.h"
#include "numbers/in_place_number_text.h"

namespace {

TEST(ScientificText, Table) {
  const struct {
    Real Value;
    const char* Text;
  } cases[] = {
      {24, " 2.4000000000E+01"},
      {0, " 0.0000000000E+00"},
      {0.5, " 5.0000000000E-01"},
      {-24, "-2.4000000000E+01"},
      {1234.5, " 1.2345000000E+03"},
      {123456789012, " 1.2345678901E+11"},
      {9.999999999996, " 1.0000000000E+01"},  // the carry raises the exponent
      {1.15, " 1.1500000000E+00"},            // held as 1.1499999999999999...
      {1.7e38, " 1.7000000000E+38"},
      {3e-39, " 3.0000000000E-39"},
      {0.1 + 0.2, " 3.0000000000E-01"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScientificText(c.Value), c.Text) << c.Value;
}

TEST(FixedText, Table) {
  const struct {
    Real Value;
    int Width;
    int Decimals;
    const char* Text;
  } cases[] = {
      {24, 8, 2, "   24.00"},
      {0, 8, 2, "    0.00"},
      {0.25, 6, 1, "   0.3"},
      {-0.25, 6, 1, "  -0.3"},
      {0.004, 8, 2, "    0.00"},
      {-0.004, 8, 2, "   -0.00"},  // rounds to zero and keeps its sign
      {9.999, 6, 1, "  10.0"},
      {1234567.891, 8, 2, "1234567.89"},  // wider than the field: written whole
      {123456789012.34, 8, 2, "123456789010.00"},
      {1.15, 6, 1, "   1.2"},
      {2.675, 8, 2, "    2.68"},
      {-1.15, 6, 1, "  -1.2"},
      {0.005, 8, 2, "    0.01"},  // the carry runs past the first digit
      {0.0049, 8, 2, "    0.00"},
      {0.33, 8, 2, "    0.33"},
      {1.0 / 3, 8, 2, "    0.33"},
      {123456.78, 8, 2, "123456.78"},
      {-0.0, 8, 2, "    0.00"},
      {5, 0, 1, "5.0"},
      {1e20, 0, 2, "100000000000000000000.00"},
      {2.5, 3, 0, "  3"},                      // no decimals leave out the point
      {0.123456789, 0, 15, "0.12345678900"},   // more than 11 decimals count as 11
      {-24, 22, 2, "                -24.00"},  // 16 blanks
      {24, 23, 2, "                  24.00"},  // 18 blanks
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixedText(c.Value, c.Width, c.Decimals), c.Text) << c.Value;
    EXPECT_EQ(FixedTextByDigits(c.Value, c.Width, c.Decimals), c.Text) << c.Value;
  }
}

// The fast way of FixedText must give exactly the characters of the rule:
// values of every magnitude, values with few decimals (the data file's),
// values right at rounding halves, exact and inexact, with every number of
// decimals the fast way takes.
TEST(FixedText, MatchesTheDigitRuleEverywhere) {
  std::mt19937_64 random(20240601);
  std::vector<Real> values;
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> magnitude(-6, 13);
  std::uniform_int_distribution<long long> cents(-100000000, 100000000);
  for (int i = 0; i < 100000; ++i) {
    values.push_back((unit(random) - 0.5) * std::pow(10.0, magnitude(random)));
    values.push_back(static_cast<Real>(cents(random)) / 100);
    values.push_back((static_cast<Real>(cents(random) / 10) + 0.5) /
                     100);  // halves of the 2nd decimal
    values.push_back((static_cast<Real>(cents(random) / 100) + 0.05) /
                     10);                                     // halves of the 1st decimal
    values.push_back(static_cast<Real>(cents(random)) / 24);  // days from hours
    values.push_back(static_cast<Real>(cents(random)) / 48);  // days from half hours
    // Odd multiples of 1/2^(d+1): exact halves of the d-th decimal.
    values.push_back(static_cast<Real>(cents(random) | 1) / (2 << (i % 5)));
  }
  // Around the largest scaled value that the fast way takes, for each number
  // of decimals, with halves among them.
  std::uniform_int_distribution<int> nearLimit(-2000, 2000);
  for (int i = 0; i < 2000; ++i) {
    for (const double scale : {1.0, 10.0, 100.0, 1000.0, 10000.0})
      values.push_back((4e9 + nearLimit(random) / 2.0) / scale);
  }
  // The in-place forms with the decimals fixed when compiling, as the report
  // rows use them, after a blank to see that nothing is written before.
  char row[1 + 8 + kNumberTextRoom];
  const auto inPlace = [&row](Real value, auto put) {
    row[0] = '|';
    const char* const end = put(row + 1, value);
    EXPECT_EQ(row[0], '|');
    return std::string(static_cast<const char*>(row + 1), end);
  };
  for (const Real value : values) {
    for (const int decimals : {0, 1, 2, 3, 4}) {
      const std::string text = FixedTextByDigits(value, 8, decimals);
      ASSERT_EQ(FixedText(value, 8, decimals), text)
          << std::hexfloat << value << " decimals " << decimals;
    }
    ASSERT_EQ(inPlace(value, [](char* out, Real x) { return PutFixedText<2, 8>(out, x); }),
              FixedTextByDigits(value, 8, 2))
        << std::hexfloat << value;
    ASSERT_EQ(inPlace(value, [](char* out, Real x) { return PutFixedText<1, 6>(out, x); }),
              FixedTextByDigits(value, 6, 1))
        << std::hexfloat << value;
  }
}

// The report rows' forms with the width fixed when compiling write one word
// of digits: the same characters as FixedText and IntegerText for every
// number of cents and every day to a tenth up to 20000 (every text length
// and blank count of the width), at each power of ten and its neighbours up
// to 10^10 (a whole part of 1 to 11 digits, past the word's eight), and for
// every batch number and the integers beyond the word.
TEST(NumberText, FixedWidthFormsMatchFixedText) {
  std::vector<Real> values;
  for (int cents = 0; cents <= 2000000; ++cents) values.push_back(cents / 100.0);
  for (Real power = 1; power <= 1e10; power *= 10) {
    for (const Real near : {-0.01, -0.005, 0.0, 0.004, 0.005, 0.01}) {
      values.push_back(power + near);
      values.push_back(power - 1 + near);
    }
  }
  for (const Real special :
       {-0.0, -1.0, -99999.99, 4e9, Real{NAN}, Real{INFINITY}, -Real{INFINITY}})
    values.push_back(special);
  char row[8 + kNumberTextRoom];
  const auto text = [&row](const char* end) {
    return std::string(row, static_cast<std::size_t>(end - row));
  };
  for (const Real value : values) {
    ASSERT_EQ(text(PutFixedText<2, 8>(row, value)), FixedText(value, 8, 2)) << value;
    ASSERT_EQ(text(PutFixedText<1, 6>(row, value / 10)), FixedText(value / 10, 6, 1)) << value;
    ASSERT_EQ(text(PutFixedText<0, 8>(row, value)), FixedText(value, 8, 0)) << value;
  }
  for (std::int32_t n = -100; n <= 100000; ++n)
    ASSERT_EQ(text(PutIntegerText<5>(row, n)), IntegerText(n, 5)) << n;
  for (const std::int32_t n : {99999999, 100000000, INT32_MAX, INT32_MIN})
    ASSERT_EQ(text(PutIntegerText<5>(row, n)), IntegerText(n, 5)) << n;
}

// Reports write rows in place: each form writes its characters where it is
// told and gives their end, on the fast way, the digit rule, the words and
// with blanks beyond those written in one piece; the longest text fits the
// room promised.
TEST(NumberText, PutFormsWriteInPlace) {
  char row[8 * kNumberTextRoom] = "ab";
  char* end = row + 2;
  end = PutFixedText(end, 24, 8, 2);
  end = PutFixedText(end, 0.125, 6, 2);  // a half: the digit rule decides
  end = PutFixedText(end, -INFINITY, 5, 2);
  end = PutFixedText(end, 1e20, 0, 1);
  end = PutIntegerText(end, -5, 20);
  end = PutIntegerText(end, 42, 0);
  EXPECT_EQ(std::string(row, end),
            "ab   24.00  0.13 -INF100000000000000000000.0                  -542");

  for (const int decimals : {2, 11, 40}) {
    const Real largest = -std::numeric_limits<double>::max();
    EXPECT_LE(PutFixedText(row, largest, 0, decimals) - row, kNumberTextRoom) << decimals;
    EXPECT_EQ(FixedText(largest, 0, decimals), FixedTextByDigits(largest, 0, decimals));
  }
  EXPECT_LE(PutIntegerText(row, INT32_MIN, 0) - row, kNumberTextRoom);
}

TEST(FixedText, NonFiniteValuesShowAsWords) {
  EXPECT_EQ(FixedText(INFINITY, 8, 2), "     INF");
  EXPECT_EQ(FixedText(-INFINITY, 8, 2), "    -INF");
  EXPECT_EQ(ScientificText(NAN).size(), 17u);
}

TEST(IntegerText, Table) {
  const struct {
    std::int32_t Value;
    int Width;
    const char* Text;
  } cases[] = {
      {7, 0, "7"},
      {-5, 5, "   -5"},
      {123456, 5, "123456"},
      {0, 3, "  0"},
      {12, 2, "12"},
      {-2147483647 - 1, 0, "-2147483648"},
      {2147483647, 12, "  2147483647"},
      {-2147483647 - 1, 30, "                   -2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerText(c.Value, c.Width), c.Text) << c.Value;
}

TEST(ParseReal, Accepted) {
  const struct {
    const char* Text;
    Real Value;
  } cases[] = {
      {" 2.4000000000E+01", 24},
      {"24", 24},
      {"+24", 24},
      {"-.5", -0.5},
      {"5.", 5},
      {".", 0},
      {"-.", 0},
      {"1e3", 1000},
      {"1E+03", 1000},
      {"1e-63", 0},  // below the range of Real: 0 without an error
      {"1e$10", 1e16},
      {"1E-$0a", 1e-10},
      {"0.1", 0.1},  // the correctly rounded double
      {"2.675", 2.675},
      {"123456.78", 123456.78},
      {"17e37", 1.7e38},
      {"0.00000000000000000000000000000000000001", 1e-38},
      {"000000000000000000000000000000000000000000000000001", 1},
  };
  for (const auto& c : cases) {
    const Parsed<Real> parsed = ParseReal(c.Text);
    EXPECT_EQ(parsed.ErrorPosition, 0) << c.Text;
    EXPECT_EQ(parsed.Value, c.Value) << c.Text;
  }
  EXPECT_FALSE(std::signbit(ParseReal("-0").Value));
}

TEST(ParseReal, Refused) {
  const struct {
    const char* Text;
    int ErrorPosition;
  } cases[] = {
      {"2,5", 2},
      {"24 ", 3},
      {"", 1},
      {"   ", 4},
      {"e3", 1},
      {"- 5", 2},
      {"1e64", 5},
      {"2e38", 5},
      {"1e-64", 6},
      {"1e", 3},
      {"1e+", 4},
      {"1e$", 4},
      {"1e$g", 4},
      {"\t1", 1},
      {"1.2.3", 4},
      {"+-1", 2},
      {"1e$40", 6},
      {"0.5e-74", 8},
      {"1000000000000000000000000000000000000000", 41},
      {"1e9999999999999999999999", 25},
  };
  for (const auto& c : cases) {
    const Parsed<Real> parsed = ParseReal(c.Text);
    EXPECT_EQ(parsed.ErrorPosition, c.ErrorPosition) << c.Text;
    EXPECT_EQ(parsed.Value, 0) << c.Text;
  }
}

TEST(ParseReal, ReadsBackTheElevenDigitsOfScientificText) {
  for (const Real value : {24.0, 0.33, 123456.78, 1.0 / 3, -2.675, 98765432109.0, 1.7e38, 3e-39}) {
    const Parsed<Real> parsed = ParseReal(ScientificText(value));
    ASSERT_TRUE(parsed.Ok()) << value;
    EXPECT_EQ(ScientificText(parsed.Value), ScientificText(value));
  }
  EXPECT_EQ(ParseReal(ScientificText(1.0 / 3)).Value, 0.33333333333);
  EXPECT_EQ(ParseReal(ScientificText(12345.678901)).Value, 12345.678901);
}

TEST(ParseInteger, Table) {
  const struct {
    const char* Text;
    std::int32_t Value;
    int ErrorPosition;
  } cases[] = {
      {"  42", 42, 0},
      {"+7", 7, 0},
      {"-2147483648", -2147483647 - 1, 0},
      {"2147483647", 2147483647, 0},
      {"$1F", 31, 0},
      {"$ff", 255, 0},
      {"$FFFFFFFF", -1, 0},
      {"-$FFFFFFFF", 1, 0},
      {"$000000001", 1, 0},
      {"007", 7, 0},
      {"12.0", 0, 3},
      {"4 2", 0, 2},
      {"2147483648", 0, 11},
      {"-2147483649", 0, 12},
      {"99999999999999999999999", 0, 24},
      {"$100000000", 0, 11},
      {"$", 0, 2},
      {"", 0, 1},
      {"-", 0, 2},
      {"42 ", 0, 3},
      {"$1G", 0, 3},
  };
  for (const auto& c : cases) {
    const Parsed<std::int32_t> parsed = ParseInteger(c.Text);
    EXPECT_EQ(parsed.Value, c.Value) << c.Text;
    EXPECT_EQ(parsed.ErrorPosition, c.ErrorPosition) << c.Text;
  }
}

TEST(Rounding, RoundRealAndWholePart) {
  const struct {
    Real Value;
    std::int32_t Rounded;
    Real Whole;
  } cases[] = {
      {2.4999, 2, 2},
      {2.5, 3, 2},
      {-2.5, -3, -2},
      {-0.5, -1, 0},
      {0.5, 1, 0},
      {3.99, 4, 3},
      {-3.99, -4, -3},
      {-0.7, -1, 0},
      {0.7, 1, 0},
      {1e12, 2147483647, 1e12},
      {-1e12, -2147483647 - 1, -1e12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundReal(c.Value), c.Rounded) << c.Value;
    EXPECT_EQ(WholePart(c.Value), c.Whole) << c.Value;
  }
  EXPECT_EQ(WholePart(std::ldexp(1.0, 39) + 0.5), std::ldexp(1.0, 39));
}

TEST(Rounding, QuotientsCountAsDecimalReadersExpect) {
  const struct {
    Real Quotient;
    Real Whole;
    bool IsWhole;
  } cases[] = {
      {0.3 / 0.1, 3, true},  // 2.9999999999999996
      {0.7 / 0.1, 7, true},  // 6.999999999999999
      {2.5, 2, false},
      {2.999999, 2, false},
      {-0.3 / 0.1, -3, true},
      {1e6 + 0.5, 1e6, false},
      {(1e12 + 1e-4) / 1, 1e12, true},  // within the tolerance relative to its size
      {0, 0, true},
      {3.5, 3, false},  // halves rounded either way are as far from whole
      {-2.5, -2, false},
      {1e-10, 0, true},
      {std::ldexp(1.0, 51) - 0.5, std::ldexp(1.0, 51), true},
      {std::ldexp(1.0, 51) + 0.5, std::ldexp(1.0, 51) + 1, true},
      {1e300, 1e300, true},
      // From 5e8 on the tolerance reaches a half: a half counts as whole and
      // goes away from zero, as RoundReal rounds it, whichever neighbour is even.
      {5e8 + 0.5, 5e8 + 1, true},
      {5e8 + 1.5, 5e8 + 2, true},
      {-5e8 - 0.5, -5e8 - 1, true},
      {5e8 - 0.5, 5e8 - 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuotientWholePart(c.Quotient), c.Whole) << c.Quotient;
    EXPECT_EQ(IsWholeQuotient(c.Quotient), c.IsWhole) << c.Quotient;
  }
}

}  // namespace
