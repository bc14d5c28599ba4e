#include "tui/covered_area.h"

namespace tui {

namespace {

// Splits off what the first cover hides and looks at the rest under the
// other covers; `budget` bounds the number of pieces looked at.
bool Covered(Rect area, std::span<const Rect> covers, int& budget) {
  if (area.IsEmpty()) return true;
  if (covers.empty() || --budget < 0) return false;
  const Rect hidden = area.Intersection(covers.front());
  const auto rest = covers.subspan(1);
  if (hidden.IsEmpty()) return Covered(area, rest, budget);
  const Rect pieces[] = {
      {area.X1, area.Y1, area.X2, hidden.Y1},      // above
      {area.X1, hidden.Y2, area.X2, area.Y2},      // below
      {area.X1, hidden.Y1, hidden.X1, hidden.Y2},  // left
      {hidden.X2, hidden.Y1, area.X2, hidden.Y2},  // right
  };
  for (const Rect& piece : pieces) {
    if (!Covered(piece, rest, budget)) return false;
  }
  return true;
}

}  // namespace

bool IsCovered(Rect area, std::span<const Rect> covers) {
  int budget = 1000;
  return Covered(area, covers, budget);
}

}  // namespace tui
