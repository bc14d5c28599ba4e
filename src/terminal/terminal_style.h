// How a cell's colour attribute looks on a given terminal: terminal colour
// numbers and the video attributes to add, readable whatever the terminal's
// palette (below). With 256 colours the 16 classic
// colours are drawn as the nearest entries of the 256-colour cube to the PC
// palette (the terminal's own colour 7 is far lighter than the PC's grey),
// with true colour as the PC values themselves; terminals with 16 colours
// show their own classic colours; with 8 colours bright foregrounds become
// bold and bright backgrounds their dark forms; monochrome terminals show
// light backgrounds reversed, coloured (selection and control) backgrounds
// underlined, and bright or coloured text bold, so that selections, focus
// and hotkeys stay visible.
#pragma once

#include "tui/screen_cell.h"

namespace terminal {

// The cells the terminal writer takes, as the windowing layer paints them.
using tui::Cell;
using tui::Color;

enum class ColorDepth { Monochrome, Eight, Sixteen, Cube256, TrueColor };

// A colour as the terminal takes it: an index (0..255), kNoColor, or an RGB
// value marked with kRgb (kRgb | 0xRRGGBB).
inline constexpr int kNoColor = -1;
inline constexpr int kRgb = 0x1000000;

struct TerminalStyle {
  int Foreground = 7;
  int Background = 0;
  bool Bold = false;
  bool Reverse = false;
  bool Underline = false;
  bool operator==(const TerminalStyle&) const = default;
};

// What a cell draws: letters and digits, or frames, shades and blocks, which
// need less contrast to be seen.
enum class Ink { Text, Graphic };

// Frames, blocks, shades and geometric shapes are graphic, the rest text.
Ink InkOf(char32_t character);

// The contrast ratio every pair drawn reaches: 4.5:1 for text, 3:1 for
// frames and shades.
double MinimumContrast(Ink ink);

// Where the classic pair does not reach that contrast (on 16 and 8 colours:
// on any of the terminals' common palettes), the nearest pair that does is
// drawn instead, its text underlined where it was bright or lost its hue, so
// that a hotkey, a title or the focus still shows.
TerminalStyle StyleFor(Color color, ColorDepth depth, Ink ink = Ink::Text);

// The depth to draw in on a terminal with `terminalColors` colours (terminfo
// "colors"; 0 or less for none). `colorTerm` is COLORTERM ("truecolor" or
// "24bit" for exact colours); `keepPalette` keeps the terminal's own 16
// colours on a 256-colour terminal.
ColorDepth DepthFor(int terminalColors, const char* colorTerm, bool keepPalette);

}  // namespace terminal
