// How a cell's colour attribute looks on a given terminal: curses colour
// numbers and the video attributes to add. Terminals with 16 colours show
// the classic colours; with 8 colours bright foregrounds become bold and
// bright backgrounds their dark forms; monochrome terminals show light
// backgrounds reversed, coloured (selection and control) backgrounds
// underlined, and bright or coloured text bold, so that selections, focus
// and hotkeys stay visible.
#pragma once

#include "tui/backend.h"

namespace tui {

struct TerminalStyle {
  int Foreground = 7;  // curses colour numbers; -1 on a monochrome terminal
  int Background = 0;
  bool Bold = false;
  bool Reverse = false;
  bool Underline = false;
  bool operator==(const TerminalStyle&) const = default;
};

// `terminalColors` is what the terminal can show: 16 or more, 8, or 0 for
// monochrome.
TerminalStyle StyleFor(Color color, int terminalColors);

}  // namespace tui
