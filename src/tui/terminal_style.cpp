#include "tui/terminal_style.h"

namespace tui {

namespace {

// The classic colours 0..7 (black, blue, green, cyan, red, magenta, brown,
// grey) as curses numbers (black, red, green, yellow, blue, magenta, cyan,
// white); the bright forms 8..15 follow in the same order.
constexpr int kCursesColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int CursesColor(int classic) { return kCursesColor[classic & 7] + (classic & 8); }

TerminalStyle MonochromeStyle(int foreground, int background) {
  TerminalStyle style{.Foreground = -1, .Background = -1};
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

TerminalStyle StyleFor(Color color, int terminalColors) {
  const int foreground = color & 0x0F;
  const int background = color >> 4;
  if (terminalColors >= 16) {
    return {.Foreground = CursesColor(foreground), .Background = CursesColor(background)};
  }
  if (terminalColors >= 8) {
    return {.Foreground = CursesColor(foreground & 7),
            .Background = CursesColor(background & 7),
            .Bold = foreground >= 8};
  }
  return MonochromeStyle(foreground, background);
}

}  // namespace tui
