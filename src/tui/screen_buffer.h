// A screen of cells in memory: what the views paint, and what the back end
// was last sent.
#pragma once

#include <span>
#include <vector>

#include "tui/backend.h"

namespace tui {

class ScreenBuffer {
 public:
  explicit ScreenBuffer(Point size = {0, 0}, Cell fill = {});

  Point Size() const { return size_; }
  // Changes the size; every cell becomes `fill`.
  void Reset(Point size, Cell fill = {});

  bool Contains(Point at) const { return Rect{0, 0, size_.X, size_.Y}.Contains(at); }
  Cell& At(Point at) {
    return cells_[static_cast<std::size_t>(at.Y) * static_cast<std::size_t>(size_.X) +
                  static_cast<std::size_t>(at.X)];
  }
  const Cell& At(Point at) const {
    return cells_[static_cast<std::size_t>(at.Y) * static_cast<std::size_t>(size_.X) +
                  static_cast<std::size_t>(at.X)];
  }
  std::span<const Cell> Row(int y) const;
  std::span<Cell> Row(int y);

  // Sends to the back end the runs of cells that differ from `shown` and
  // makes `shown` equal to this buffer; everything when the sizes differ.
  // Returns the number of cells sent.
  int SendChanges(ScreenBuffer& shown, Backend& backend) const;

 private:
  Point size_;
  std::vector<Cell> cells_;
};

}  // namespace tui
