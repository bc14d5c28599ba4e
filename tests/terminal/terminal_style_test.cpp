#include "terminal/terminal_style.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

// terminal colour numbers
constexpr ColorDepth kSixteen = ColorDepth::Sixteen, kEight = ColorDepth::Eight,
                     kCube = ColorDepth::Cube256, kMono = ColorDepth::Monochrome;
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kCyan = 6, kWhite = 7;

TEST(TerminalStyleTest, PairsThatReadKeepTheirClassicColours) {
  struct Case {
    Color Attr;
    ColorDepth Depth;
    TerminalStyle Expected;
  };
  const Case cases[] = {
      {0x70, kSixteen, {.Foreground = kBlack, .Background = kWhite}},
      {0x07, kSixteen, {.Foreground = kWhite, .Background = kBlack}},
      // Eight colours: bright foregrounds bold, bright backgrounds dark.
      {0x0F, kEight, {.Foreground = kWhite, .Background = kBlack, .Bold = true}},
      {0xF0, kEight, {.Foreground = kBlack, .Background = kWhite}},
      // 256 colours: the nearest cube entries to the PC palette.
      {0x71, kCube, {.Foreground = 19, .Background = 248}},
      {0x1E, kCube, {.Foreground = 227, .Background = 19}},
      {0x30, kCube, {.Foreground = 16, .Background = 37}},
      // True colour: the PC values themselves.
      {0x71, ColorDepth::TrueColor, {.Foreground = kRgb | 0x0000AA, .Background = kRgb | 0xAAAAAA}},
      {0x1F, ColorDepth::TrueColor, {.Foreground = kRgb | 0xFFFFFF, .Background = kRgb | 0x0000AA}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleFor(c.Attr, c.Depth), c.Expected)
        << std::hex << int{c.Attr} << " at depth " << static_cast<int>(c.Depth);
  }
}

// White on the PC grey (2.4:1) becomes a dark ink, underlined because it was
// bright: a dialog's title and the focused label stay told apart.
TEST(TerminalStyleTest, APairThatDoesNotReadIsReplacedAndMarked) {
  for (const ColorDepth depth : {kSixteen, kEight, kCube, ColorDepth::TrueColor}) {
    const TerminalStyle title = StyleFor(0x7F, depth);
    const TerminalStyle label = StyleFor(0x70, depth);
    EXPECT_TRUE(title.Underline) << static_cast<int>(depth);
    EXPECT_FALSE(label.Underline) << static_cast<int>(depth);
    EXPECT_NE(title, label);
  }
  // Frames and shades need 3:1 only: red on the grey (3.1:1) stays as a
  // frame, not as text.
  EXPECT_EQ(StyleFor(0x74, kCube, Ink::Graphic),
            (TerminalStyle{.Foreground = 124, .Background = 248}));
  EXPECT_NE(StyleFor(0x74, kCube).Foreground, 124);
}

// Without colours, what the user must tell apart still looks different.
TEST(TerminalStyleTest, MonochromeKeepsSelectionsAndHotkeysVisible) {
  const std::pair<Color, Color> distinct[] = {
      // menu and its selection, menu and its hotkey, selection and its hotkey
      {0x70, 0x20},
      {0x70, 0x74},
      {0x20, 0x24},
      // input line and its selection, cluster and its focus, button and its focus
      {0x1F, 0x2F},
      {0x30, 0x3F},
      {0x20, 0x2F},
      // dialog and input line, window frame and active window frame
      {0x70, 0x1F},
      {0x17, 0x1F},
  };
  for (const auto& [first, second] : distinct) {
    EXPECT_NE(StyleFor(first, kMono), StyleFor(second, kMono))
        << std::hex << int{first} << " and " << int{second};
  }
  EXPECT_EQ(StyleFor(0x70, kMono),
            (TerminalStyle{.Foreground = -1, .Background = -1, .Reverse = true}));
  EXPECT_EQ(StyleFor(0x07, kMono), (TerminalStyle{.Foreground = -1, .Background = -1}));
}

TEST(TerminalStyleTest, DepthFollowsTheTerminalAndTheSettings) {
  EXPECT_EQ(DepthFor(-1, nullptr, false), ColorDepth::Monochrome);
  EXPECT_EQ(DepthFor(8, "truecolor", false), ColorDepth::Eight);
  EXPECT_EQ(DepthFor(16, nullptr, false), ColorDepth::Sixteen);
  EXPECT_EQ(DepthFor(256, nullptr, false), ColorDepth::Cube256);
  EXPECT_EQ(DepthFor(256, "truecolor", false), ColorDepth::TrueColor);
  EXPECT_EQ(DepthFor(256, "24bit", false), ColorDepth::TrueColor);
  // The terminal's own palette on request.
  EXPECT_EQ(DepthFor(256, "truecolor", true), ColorDepth::Sixteen);
}

}  // namespace
}  // namespace terminal
