/*
 * Holds one row of cells, in the object's own array or, for a wide row, in a vector, behind one
 * span that the writing methods share. Fill and the Put methods clip to the row, so callers may
 * pass columns outside it. The text methods return the column after the whole text, clipped or
 * not, so calls can be chained.
 */
#include "tui/row_buffer.h"

#include <algorithm>

#include "tui/cell_run.h"

namespace tui {

RowBuffer::RowBuffer(int width, Cell fill) {
  const auto count = static_cast<std::size_t>(std::max(width, 0));
  if (count <= kInlineWidth) {
    cells_ = std::span<Cell>(inline_.Cells, count);
  } else {
    wide_.resize(count);
    cells_ = wide_;
  }
  FillCells(cells_, fill);
}

void RowBuffer::Fill(int x, int count, Cell cell) {
  const int from = std::max(x, 0);
  const int to = std::min(x + count, Width());
  if (from < to) {
    FillCells(cells_.subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)),
              cell);
  }
}

void RowBuffer::PutChar(int x, unsigned char character, Color attr) {
  if (x >= 0 && x < Width()) cells_[static_cast<std::size_t>(x)] = {character, attr};
}

int RowBuffer::PutText(int x, std::string_view text, Color attr) {
  const int end = x + static_cast<int>(text.size());
  // With x = -2 the first character stored is text[2], in column 0.
  for (int i = std::max(x, 0); i < std::min(end, Width()); ++i) {
    cells_[static_cast<std::size_t>(i)] = {
        static_cast<unsigned char>(text[static_cast<std::size_t>(i - x)]), attr};
  }
  return end;
}

int RowBuffer::PutMarkedText(int x, std::string_view text, Color normal, Color highlight) {
  bool marked = false;
  const int width = Width();
  for (char c : text) {
    // A marker switches the colour and takes no column: "~F~ile" put at 5 returns 9.
    if (c == '~') {
      marked = !marked;
      continue;
    }
    if (x >= 0 && x < width) {
      cells_[static_cast<std::size_t>(x)] = {static_cast<unsigned char>(c),
                                             marked ? highlight : normal};
    }
    ++x;
  }
  return x;
}

}  // namespace tui
