#include "terminal/terminal_style.h"

#include <string_view>

namespace terminal {

namespace {

// The classic colours 0..7 (black, blue, green, cyan, red, magenta, brown,
// grey) as terminal colour numbers (black, red, green, yellow, blue,
// magenta, cyan, white); the bright forms 8..15 follow in the same order.
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The PC palette, classic colours 0..15.
constexpr int kPcRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                            0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                            0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The nearest entries of the 256-colour cube and grey ramp to kPcRgb.
constexpr int kCube[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

int AnsiColor(int classic) { return kAnsiColor[classic & 7] + (classic & 8); }

TerminalStyle MonochromeStyle(int foreground, int background) {
  TerminalStyle style{.Foreground = kNoColor, .Background = kNoColor};
  const bool darkInk = foreground == 0 || foreground == 8;
  const bool greyInk = darkInk || foreground == 7 || foreground == 15;
  if (background == 7 || background == 15) {
    style.Reverse = true;
    style.Bold = !darkInk;
  } else if (background == 0 || background == 1 || background == 8) {
    style.Bold = foreground >= 8;
  } else {
    // Green and cyan surfaces are selections and controls.
    style.Underline = true;
    style.Bold = foreground >= 8 || !greyInk;
  }
  return style;
}

}  // namespace

TerminalStyle StyleFor(Color color, ColorDepth depth) {
  const int foreground = color & 0x0F;
  const int background = color >> 4;
  switch (depth) {
    case ColorDepth::TrueColor:
      return {.Foreground = kRgb | kPcRgb[foreground], .Background = kRgb | kPcRgb[background]};
    case ColorDepth::Cube256:
      return {.Foreground = kCube[foreground], .Background = kCube[background]};
    case ColorDepth::Sixteen:
      return {.Foreground = AnsiColor(foreground), .Background = AnsiColor(background)};
    case ColorDepth::Eight:
      return {.Foreground = AnsiColor(foreground & 7),
              .Background = AnsiColor(background & 7),
              .Bold = foreground >= 8};
    case ColorDepth::Monochrome:
      break;
  }
  return MonochromeStyle(foreground, background);
}

ColorDepth DepthFor(int terminalColors, const char* colorTerm, bool keepPalette) {
  if (terminalColors < 8) return ColorDepth::Monochrome;
  if (terminalColors < 16) return ColorDepth::Eight;
  if (terminalColors < 256 || keepPalette) return ColorDepth::Sixteen;
  const std::string_view exact = colorTerm != nullptr ? colorTerm : "";
  return exact == "truecolor" || exact == "24bit" ? ColorDepth::TrueColor : ColorDepth::Cube256;
}

}  // namespace terminal
