/*
 * Checks how a text-screen colour byte becomes a terminal style for a given number of colours. The
 * first test compares exact styles on terminals with 8, 16 and 256 colours. The second uses 0
 * colours and mostly asks that two palette entries differ, whatever attributes achieve it.
 */
#include "tui/terminal_style.h"

#include <gtest/gtest.h>

#include "tui/palette.h"

namespace tui {
namespace {

// curses colour numbers
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kCyan = 6, kWhite = 7;

TEST(TerminalStyleTest, ClassicColoursOnSixteenAndEightColourTerminals) {
  struct Case {
    Color Attr;
    int Colors;
    TerminalStyle Expected;
  };
  // The low half of the byte is the foreground and the high half the background. Blue is 1 and red
  // 4 there, but 4 and 1 in curses, so 0x1E gives background 4 and foreground 3 + 8 = 11.
  const Case cases[] = {
      {0x1E, 16, {.Foreground = kYellow + 8, .Background = kBlue}},
      {0x71, 16, {.Foreground = kBlue, .Background = kWhite}},
      {0x34, 16, {.Foreground = kRed, .Background = kCyan}},
      {0x2F, 16, {.Foreground = kWhite + 8, .Background = kGreen}},
      {0x08, 256, {.Foreground = kBlack + 8, .Background = kBlack}},
      // Eight colours: bright foregrounds bold, bright backgrounds dark.
      {0x1E, 8, {.Foreground = kYellow, .Background = kBlue, .Bold = true}},
      {0x70, 8, {.Foreground = kBlack, .Background = kWhite}},
      {0xF4, 8, {.Foreground = kRed, .Background = kWhite}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleFor(c.Attr, c.Colors), c.Expected)
        << std::hex << int{c.Attr} << " on " << std::dec << c.Colors << " colours";
  }
}

// Without colours, what the user must tell apart still looks different.
TEST(TerminalStyleTest, MonochromeKeepsSelectionsAndHotkeysVisible) {
  // The two entries of a pair mark different states or neighbouring areas, so equal styles would
  // hide the difference.
  const std::pair<Color, Color> distinct[] = {
      {Palette::MenuNormal, Palette::MenuSelected},
      {Palette::MenuNormal, Palette::MenuHotkey},
      {Palette::MenuSelected, Palette::MenuSelectedHotkey},
      {Palette::InputNormal, Palette::InputSelected},
      {Palette::ClusterNormal, Palette::ClusterFocused},
      {Palette::ButtonNormal, Palette::ButtonFocused},
      {Palette::DialogInterior, Palette::InputNormal},
      {Palette::WindowFrame, Palette::WindowActiveFrame},
  };
  for (const auto& [first, second] : distinct) {
    EXPECT_NE(StyleFor(first, 0), StyleFor(second, 0))
        << std::hex << int{first} << " and " << int{second};
  }
  // -1 is the terminal's default colour. Black on white becomes reverse video, and white on black
  // stays plain.
  EXPECT_EQ(StyleFor(0x70, 0),
            (TerminalStyle{.Foreground = -1, .Background = -1, .Reverse = true}));
  EXPECT_EQ(StyleFor(0x07, 0), (TerminalStyle{.Foreground = -1, .Background = -1}));
}

}  // namespace
}  // namespace tui
