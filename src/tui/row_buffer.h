// One row of cells being prepared by a view's Draw before it is written
// through the Canvas. Writes past either end are dropped.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tui/backend.h"

namespace tui {

class RowBuffer {
 public:
  explicit RowBuffer(int width, Cell fill = {});

  int Width() const { return static_cast<int>(cells_.size()); }
  std::span<const Cell> Cells() const { return cells_; }
  Cell& operator[](int x) { return cells_[static_cast<std::size_t>(x)]; }
  const Cell& operator[](int x) const { return cells_[static_cast<std::size_t>(x)]; }

  void Fill(int x, int count, Cell cell);
  void PutChar(int x, unsigned char character, Color attr);
  // Puts code page 866 text from column x; returns the column after it.
  int PutText(int x, std::string_view text, Color attr);
  // Puts a text with "~" markers: marked parts in `highlight`; returns the
  // column after it.
  int PutMarkedText(int x, std::string_view text, Color normal, Color highlight);

 private:
  std::vector<Cell> cells_;
};

}  // namespace tui
