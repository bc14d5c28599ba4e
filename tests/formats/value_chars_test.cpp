// Numbers of few decimals take a short way to their text: the same text as
// the general one (std::to_chars, and the JSON library's dump for JSON).
#include "formats/value_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "formats/json_text.h"

namespace {

std::string Shortest(double value) {
  char text[kValueCharsRoom];
  return {text, PutShortestNumber(text, value)};
}

std::string General(double value) {
  char text[kValueCharsRoom];
  // Without a format argument std::to_chars gives the shortest text that reads back as the same
  // double, choosing between plain and exponent form by length.
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string Json(double value) {
  char text[kJsonNumberRoom];
  return {text, PutJsonNumber(text, value)};
}

TEST(ValueChars, ShortWayGivesTheGeneralText) {
  // Several cases sit where the form changes. 10000 stays plain because "1e+04" is no shorter,
  // while 100000 becomes "1e+05". 1200000 stays plain, and 1.2e7 becomes "1.2e+07".
  const double cases[] = {0,
                          -0.0,
                          1,
                          110,
                          30.5,
                          -12.25,
                          0.1,
                          0.0001,
                          0.0005,
                          0.001,
                          0.0012,
                          0.05,
                          10000,
                          100000,
                          120000,
                          1200000,
                          1.2e7,
                          12345.6789,
                          99999999999.9999,
                          1e11,
                          1e11 + 0.5,
                          4369.15,
                          436915 * 0.01,
                          1.0 / 3,
                          2.5e-5};
  for (const double value : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Shortest(value), General(value));
    // JSON is compared with its own reference because the texts differ: the library writes 1 as
    // "1.0", where std::to_chars gives "1".
    EXPECT_EQ(Json(value), nlohmann::json(value).dump());
  }
  // Sums of hours with up to four decimals, and any doubles.
  std::mt19937_64 random(20261231);
  std::uniform_int_distribution<long> units(-2000000000, 2000000000);
  std::uniform_int_distribution<int> decimals(0, 6);
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  for (int k = 0; k < 200000; ++k) {
    // Even steps divide a whole number by a power of ten from 1 to 1,000,000, so 123456789 with 4
    // decimals gives 12345.6789. Odd steps take arbitrary doubles, which mostly need many more
    // digits.
    const double value = k % 2 == 0
                             ? static_cast<double>(units(random)) / std::pow(10.0, decimals(random))
                             : any(random);
    ASSERT_EQ(Shortest(value), General(value)) << value;
    ASSERT_EQ(Json(value), nlohmann::json(value).dump()) << value;
  }
}

}  // namespace
