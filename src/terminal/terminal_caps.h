// What a terminal type can do, read once from the terminfo database: the
// capability strings (padding marks removed; "" when the type lacks one)
// and the numbers and flags that the writer and the terminal back end use.
#pragma once

#include <string>

namespace terminal {

struct TerminalCaps {
  // Cursor: absolute, column, row, and the relative moves.
  std::string CursorAddress, ColumnAddress, RowAddress;
  std::string Right, RightBy, Left, LeftBy, Down, Up, CarriageReturn;
  std::string Home, Clear;
  // Video attributes and colours.
  std::string Reset, Bold, Reverse, Underline, Foreground, Background;
  // The line-drawing set: the pairs of acsc (VT100 letter, terminal byte).
  std::string LineDrawingPairs, LineDrawingOn, LineDrawingOff, LineDrawingEnable;
  // Repeat a character (character, count).
  std::string Repeat;
  std::string AlternateScreenOn, AlternateScreenOff, CursorHidden, CursorNormal;
  int Colors = 0;
  bool AutoMargins = false;        // writing the last column wraps
  bool EatsNewlineGlitch = false;  // ... only when the next character comes

  // Can the program's screen be drawn at all (cursor addressing)?
  bool CanAddressCursor() const { return !CursorAddress.empty(); }

  // The capabilities of terminal type `term`; std::runtime_error, with the
  // program's message in UTF-8, for an empty name or one the database lacks.
  static TerminalCaps Load(const std::string& term);
};

// A parameterised capability with its parameters filled in.
std::string Format(const std::string& capability, int first, int second = 0);

}  // namespace terminal
