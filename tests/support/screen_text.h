// What the headless screen shows in a run of cells, as UTF-8, for tests that
// check a text at its place.
#pragma once

#include <string>

#include "support/headless_backend.h"
#include "text/cp866.h"

inline std::string ScreenText(const tui::HeadlessBackend& screen, tui::Point at, int length) {
  std::string cells;
  for (int x = at.X; x < at.X + length; ++x)
    cells += static_cast<char>(screen.CellAt({x, at.Y}).Char);
  return Cp866ToUtf8(cells);
}
