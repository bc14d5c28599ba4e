/*
 * Converts between key numbers or characters and 16-bit key codes by arithmetic on scan codes,
 * which run consecutively along a keyboard row. AltKeyFor and LetterOfAltKey search the same table
 * in opposite directions.
 */
#include "tui/keys.h"

#include <string_view>

namespace tui {

namespace {

// The letters and digits in the order of the PC keyboard's scan codes.
struct ScanRow {
  std::string_view Characters;
  KeyCode FirstScanCode;
};
constexpr ScanRow kScanRows[] = {
    {"1234567890", 0x78},  // Alt with a digit: 0x7800 .. 0x8100
    {"QWERTYUIOP", 0x10},
    {"ASDFGHJKL", 0x1E},
    {"ZXCVBNM", 0x2C},
};

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Each number adds 1 to the high byte: 3 gives 0x3B00 + 0x0200 = 0x3D00. The number is not checked
// and must be 1..10.
KeyCode FunctionKey(int number) { return static_cast<KeyCode>(Key::F1 + ((number - 1) << 8)); }

KeyCode AltFunctionKey(int number) {
  return static_cast<KeyCode>(Key::AltF1 + ((number - 1) << 8));
}

std::optional<KeyCode> AltKeyFor(char letter) {
  const char upper = UpperAscii(letter);
  for (const ScanRow& row : kScanRows) {
    const auto index = row.Characters.find(upper);
    if (index != std::string_view::npos) {
      // For 'x' the index is 1 in the row starting at 0x2C, which gives 0x2D00.
      return static_cast<KeyCode>((row.FirstScanCode + index) << 8);
    }
  }
  return std::nullopt;
}

std::optional<char> LetterOfAltKey(KeyCode code) {
  // Without this test Ctrl-F (0x2106) would pass for Alt-F, as both have scan code 0x21.
  if ((code & 0xFF) != 0) return std::nullopt;
  const int scan = code >> 8;
  for (const ScanRow& row : kScanRows) {
    const int index = scan - row.FirstScanCode;
    if (index >= 0 && index < static_cast<int>(row.Characters.size())) {
      return row.Characters[static_cast<std::size_t>(index)];
    }
  }
  return std::nullopt;
}

}  // namespace tui
