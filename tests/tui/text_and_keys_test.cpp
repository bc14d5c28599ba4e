// Key codes, screen glyphs, "~" texts and the diffing of the screen buffer.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_backend.h"
#include "text/cp866.h"
#include "tui/hotkey_text.h"
#include "tui/keys.h"
#include "tui/row_buffer.h"
#include "tui/screen_buffer.h"
#include "tui/screen_glyph.h"

namespace tui {
namespace {

// Compares the results of small, mostly stateless functions with literal values; the last test
// alone draws to a HeadlessBackend. Codes made by AltKeyFor are turned back by LetterOfAltKey and
// later fed to the hotkey matching. The screen buffer test depends on its order, since every
// SendChanges compares the frame with what the call before left in the second buffer.
TEST(Keys, FunctionAndAltKeysHaveTheirScanCodes) {
  EXPECT_EQ(FunctionKey(1), Key::F1);
  EXPECT_EQ(FunctionKey(10), Key::F10);
  EXPECT_EQ(AltFunctionKey(3), 0x6A00);
  EXPECT_EQ(AltFunctionKey(10), Key::AltF10);
  // Both cases of x share one code, so the way back cannot tell them apart: 0x2D00 gives 'X' for
  // either.
  const std::pair<char, KeyCode> alts[] = {{'x', 0x2D00}, {'X', 0x2D00}, {'q', 0x1000},
                                           {'a', 0x1E00}, {'l', 0x2600}, {'m', 0x3200},
                                           {'1', 0x7800}, {'0', 0x8100}};
  for (auto [letter, code] : alts) {
    EXPECT_EQ(AltKeyFor(letter), code) << letter;
    EXPECT_EQ(LetterOfAltKey(code), letter >= 'a' ? letter - 'a' + 'A' : letter);
  }
  EXPECT_EQ(AltKeyFor('-'), std::nullopt);
  EXPECT_EQ(LetterOfAltKey(Key::F1), std::nullopt);
  EXPECT_EQ(LetterOfAltKey(0x2D78), std::nullopt);  // not an Alt code: low byte set
}

TEST(ScreenGlyph, ShowsTheTextScreensPicturesForControlBytes) {
  std::string shown;
  // Starts at 1 because byte 0 shows as a blank and is checked on its own below.
  for (int byte = 1; byte < 0x20; ++byte)
    AppendUtf8(shown, ScreenGlyph(static_cast<unsigned char>(byte)));
  EXPECT_EQ(shown, "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
  EXPECT_EQ(ScreenGlyph(0x7F), U'⌂');
  EXPECT_EQ(ScreenGlyph(0), U' ');
  EXPECT_EQ(ScreenGlyph('A'), U'A');
  EXPECT_EQ(ScreenGlyph(0xB1), U'▒');
  EXPECT_EQ(ScreenGlyph(0x80), U'А');
}

TEST(HotkeyText, FindsTheHotLetterAndMatchesKeys) {
  EXPECT_EQ(HotLetter("~O~k"), 'O');
  EXPECT_EQ(HotLetter("Cancel"), std::nullopt);
  EXPECT_EQ(HotLetter("~~"), std::nullopt);
  EXPECT_EQ(WithoutMarkers(Cp866("~\"Символ неверный\"~")), Cp866("\"Символ неверный\""));
  // Twelve characters less the two markers.
  EXPECT_EQ(ShownLength("~Alt-X~ Exit"), 10);
  EXPECT_TRUE(IsAltHotkey("~O~k", *AltKeyFor('O')));
  EXPECT_FALSE(IsAltHotkey("~O~k", *AltKeyFor('K')));
  EXPECT_TRUE(IsPlainHotkey("~O~k", CharKey('o')));
  EXPECT_TRUE(IsPlainHotkey(Cp866("~Ф~айл"), CharKey(static_cast<unsigned char>(Cp866("ф")[0]))));
  EXPECT_FALSE(IsPlainHotkey("~O~k", *AltKeyFor('O')));
  // CP866 splits the small Cyrillic letters into two ranges, with the break between п and р, and
  // keeps ё apart from both; the pairs take the ends of these ranges.
  for (auto [lower, upper] :
       {std::pair{"я", "Я"}, {"а", "А"}, {"п", "П"}, {"р", "Р"}, {"ё", "Ё"}, {"z", "Z"}}) {
    EXPECT_EQ(UpperCp866(static_cast<unsigned char>(Cp866(lower)[0])),
              static_cast<unsigned char>(Cp866(upper)[0]))
        << lower;
  }
}

TEST(RowBuffer, DrawsMarkedPartsHighlightedAndDropsWhatIsOutside) {
  RowBuffer row(8, {'.', 1});
  // 'a' lands in column -1 and is dropped, yet still counts: six characters from -1 end at column
  // 5, the value returned. Columns 0, 1 and 4 get the marked color 3.
  EXPECT_EQ(row.PutMarkedText(-1, "a~bc~de~f", 2, 3), 5);
  std::string chars, colors;
  for (const Cell& cell : row.Cells()) {
    chars += static_cast<char>(cell.Char);
    colors += static_cast<char>('0' + cell.Attr);
  }
  EXPECT_EQ(chars, "bcdef...");
  EXPECT_EQ(colors, "33223111");
}

TEST(ScreenBuffer, SendsOnlyTheRunsThatChanged) {
  HeadlessBackend terminal({10, 3});
  ScreenBuffer frame({10, 3}), shown;
  EXPECT_EQ(frame.SendChanges(shown, terminal), 30);  // first frame: everything
  EXPECT_EQ(frame.SendChanges(shown, terminal), 0);
  frame.At({2, 1}) = {'x', 7};
  frame.At({3, 1}) = {'y', 7};
  frame.At({9, 2}) = {' ', 0x1F};
  // Two neighbors in row 1 and one cell in row 2.
  EXPECT_EQ(frame.SendChanges(shown, terminal), 3);
  EXPECT_EQ(terminal.RowText(1), "  xy      ");
  EXPECT_EQ(terminal.ColorAt({9, 2}), 0x1F);
  frame.Reset({4, 2});
  EXPECT_EQ(frame.SendChanges(shown, terminal), 8);  // a new size: everything again
}

}  // namespace
}  // namespace tui
