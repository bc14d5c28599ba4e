// The contrast rule: every pair of colours the program can draw reaches
// 4.5:1 for text and 3:1 for frames and shades, on every palette a planner's
// terminal is likely to have. The 16-colour palettes are the terminals'
// published defaults (their sources are named beside them in
// terminal_palettes.cpp); the 256-colour and true-colour cases draw our PC
// palette through the fixed cube.
#include "terminal/contrast.h"

#include <gtest/gtest.h>

#include "terminal/terminal_palettes.h"
#include "terminal/terminal_style.h"

namespace terminal {
namespace {

TEST(ContrastTest, RatiosOfKnownPairs) {
  const struct {
    int First, Second;
    double Ratio;
  } cases[] = {
      {0x000000, 0xFFFFFF, 21.0}, {0xFFFFFF, 0xFFFFFF, 1.0},
      {0xFFFFFF, 0xAAAAAA, 2.32},  // white on the PC grey: a dialog's title as it was
      {0xFFFF55, 0xAAAAAA, 2.18},  // yellow on the PC grey: a hotkey as it was
      {0x000000, 0xAAAAAA, 9.04},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.First, c.Second), c.Ratio, 0.01) << std::hex << c.First;
    EXPECT_NEAR(ContrastRatio(c.Second, c.First), c.Ratio, 0.01);
  }
}

// The RGB values a terminal shows for a terminal colour number or a kRgb
// value.
int Shown(int color, const TerminalPalette* palette) {
  if (color & kRgb) return color & 0xFFFFFF;
  if (color >= 16) return CubeRgb(color);
  return palette->Rgb[static_cast<std::size_t>(color)];
}

TEST(ContrastTest, EveryPairReadsOnEveryPalette) {
  struct Where {
    ColorDepth Depth;
    const TerminalPalette* Palette;  // the terminal's own 16 colours, where they are drawn
  };
  std::vector<Where> where = {{ColorDepth::Cube256, nullptr}, {ColorDepth::TrueColor, nullptr}};
  for (const TerminalPalette& palette : CommonPalettes()) {
    where.push_back({ColorDepth::Sixteen, &palette});
    where.push_back({ColorDepth::Eight, &palette});
  }
  for (const Where& w : where) {
    for (const Ink ink : {Ink::Text, Ink::Graphic}) {
      for (int attr = 0; attr < 256; ++attr) {
        if ((attr & 15) == attr >> 4) continue;  // a blank fill, no ink to read
        const TerminalStyle style = StyleFor(static_cast<Color>(attr), w.Depth, ink);
        const int back = Shown(style.Background, w.Palette);
        // A bold colour of an 8-colour terminal may show in either form.
        std::vector<int> inks = {Shown(style.Foreground, w.Palette)};
        if (w.Depth == ColorDepth::Eight && style.Bold)
          inks.push_back(Shown(style.Foreground + 8, w.Palette));
        for (const int front : inks) {
          EXPECT_GE(ContrastRatio(front, back), MinimumContrast(ink))
              << std::hex << "attribute " << attr << " on "
              << (w.Palette ? w.Palette->Name : "256 colours") << " at depth "
              << static_cast<int>(w.Depth) << (ink == Ink::Text ? " (text)" : " (graphic)");
        }
      }
    }
  }
}

// A frame drawn in a colour shares the background of text in that colour:
// a dialog's frame and title, a button's face and marks, stay one surface.
TEST(ContrastTest, FramesKeepTheBackgroundOfTextInTheirColour) {
  for (const ColorDepth depth :
       {ColorDepth::Eight, ColorDepth::Sixteen, ColorDepth::Cube256, ColorDepth::TrueColor}) {
    for (int attr = 0; attr < 256; ++attr) {
      const auto color = static_cast<Color>(attr);
      EXPECT_EQ(StyleFor(color, depth, Ink::Graphic).Background,
                StyleFor(color, depth, Ink::Text).Background)
          << std::hex << "attribute " << attr << " at depth " << static_cast<int>(depth);
    }
  }
}

}  // namespace
}  // namespace terminal
