// Runs of cells handled as the bytes they are: filling a run with one cell
// and comparing two runs, in a few memory operations instead of a step per
// cell. The screen buffer and the views' rows are all made of such runs.
#pragma once

#include <span>

#include "tui/backend.h"

namespace tui {

void FillCells(std::span<Cell> cells, Cell cell);
// True when both runs are equally long and hold the same cells.
bool SameCells(std::span<const Cell> a, std::span<const Cell> b);

}  // namespace tui
