#include "tui/cell_run.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace tui {

// A cell is its two bytes and nothing else, so that bytes equal means cells equal.
static_assert(std::has_unique_object_representations_v<Cell>);

void FillCells(std::span<Cell> cells, Cell cell) {
  constexpr std::size_t kShortRun = 16;
  if (cells.size() <= kShortRun) {
    std::fill(cells.begin(), cells.end(), cell);
    return;
  }
  // The filled part doubles with each copy.
  cells[0] = cell;
  for (std::size_t done = 1; done < cells.size();) {
    const std::size_t count = std::min(done, cells.size() - done);
    std::memcpy(&cells[done], cells.data(), count * sizeof(Cell));
    done += count;
  }
}

bool SameCells(std::span<const Cell> a, std::span<const Cell> b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Cell)) == 0);
}

}  // namespace tui
