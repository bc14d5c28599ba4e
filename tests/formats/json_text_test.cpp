// The row writer's JSON pieces: the same bytes as the JSON library's dump,
// numbers that its parser reads back exactly.
#include "formats/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace {

// PutJsonNumber returns the end of what it wrote, and the string is built from that pair of
// pointers, so the buffer needs no terminating zero.
std::string Number(double value) {
  char text[kJsonNumberRoom];
  return {text, PutJsonNumber(text, value)};
}

// JsonStringRoom must give at least the length of the escaped text, because PutJsonString writes
// straight into the string. The resize then cuts off the unused room.
std::string String(const std::string& utf8) {
  std::string text(JsonStringRoom(utf8), ' ');
  text.resize(static_cast<std::size_t>(PutJsonString(text.data(), utf8) - text.data()));
  return text;
}

TEST(JsonText, NumbersAsTheLibraryDumpsThem) {
  const double cases[] = {0,
                          -0.0,
                          1,
                          110,
                          0.33,
                          30.5,
                          -12.25,
                          123456789012345.0,
                          1e15,
                          1e16,
                          1.2345678901234567e20,
                          0.001,
                          1e-4,
                          1.5e-5,
                          5e-324,
                          std::numeric_limits<double>::max(),
                          1.0 / 3,
                          2.0 / 3 * 1e7,
                          436915 * 0.01,
                          0.1,
                          1e-7,
                          1e21,
                          9007199254740993.0,
                          4503599627370497.0,
                          99999999999.9999,
                          1e11,
                          2.2250738585072014e-308,
                          4.9406564584124654e-320,
                          -7,
                          100000};
  for (const double value : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Number(value), nlohmann::json(value).dump());
    // Reading back compares by value, and -0.0 equals 0 there, so a lost minus sign shows only in
    // the comparison of texts above.
    EXPECT_EQ(nlohmann::json::parse(Number(value)).get<double>(), value);
  }
  // NaN and infinity have no JSON number and become null. They stand outside the table because
  // null cannot be read back as a double.
  EXPECT_EQ(Number(std::nan("")), "null");
  EXPECT_EQ(Number(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonText, RandomNumbersReadBackExactly) {
  std::mt19937_64 random(20261231);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int k = 0; k < 100000; ++k) {
    // The power of two runs from -90 to 90 in steps of 3, so the magnitudes reach about 1e28 and
    // go down to tiny fractions.
    const double value = std::ldexp(mantissa(random), exponent(random) * 3);
    const std::string text = Number(value);
    // ASSERT ends the test at the first mismatch instead of reporting up to 100,000 of them.
    ASSERT_EQ(nlohmann::json::parse(text).get<double>(), value) << text;
    ASSERT_EQ(text, nlohmann::json(value).dump());
  }
}

// The string with a zero byte is given its length of 3, since a plain literal would end at that
// byte and leave the control characters untested.
TEST(JsonText, StringsEscapedAsTheLibraryEscapesThem) {
  for (const std::string& text :
       std::vector<std::string>{"", "R1", "Реактор \"Б\"", "a\\b", "tab\there", "line\nend\r",
                                std::string("\0\x01\x1f", 3), "\b\f", "\x7f", "│┌┐ ░▒▓"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(String(text), nlohmann::json(text).dump());
  }
}

}  // namespace
