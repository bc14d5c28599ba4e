// One row of cells being prepared by a view's Draw before it is written
// through the Canvas. Writes past either end are dropped.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "tui/backend.h"

namespace tui {

class RowBuffer {
 public:
  explicit RowBuffer(int width, Cell fill = {});
  // Its cells may lie inside it.
  RowBuffer(const RowBuffer&) = delete;
  RowBuffer& operator=(const RowBuffer&) = delete;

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
  // Rows up to this width live in the buffer itself: views build them on
  // the stack at every frame, and a frame allocates nothing.
  // Left unset until the constructor fills the cells in use.
  static constexpr std::size_t kInlineWidth = 256;
  union Inline {
    Inline() {}
    Cell Cells[kInlineWidth];
  } inline_;
  std::vector<Cell> wide_;
  std::span<Cell> cells_;
};

}  // namespace tui
