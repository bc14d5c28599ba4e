// Whether rectangles on top leave nothing of an area to be seen.
#pragma once

#include <span>

#include "tui/geometry.h"

namespace tui {

// True when every cell of `area` lies in one of `covers`. Gives up (false)
// on arrangements that would take long to decide.
bool IsCovered(Rect area, std::span<const Rect> covers);

}  // namespace tui
