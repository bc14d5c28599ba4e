#include "tui/screen_buffer.h"

#include <algorithm>

#include "tui/cell_run.h"

namespace tui {

ScreenBuffer::ScreenBuffer(Point size, Cell fill) { Reset(size, fill); }

void ScreenBuffer::Reset(Point size, Cell fill) {
  size_ = {std::max(size.X, 0), std::max(size.Y, 0)};
  const std::size_t count = static_cast<std::size_t>(size_.X) * static_cast<std::size_t>(size_.Y);
  // Only the cell count matters here: going from 80x25 to 40x50 refills the same 2000 cells in
  // place.
  if (cells_.size() == count) {
    FillCells(cells_, fill);
  } else {
    cells_.assign(count, fill);
  }
}

std::span<const Cell> ScreenBuffer::Row(int y) const {
  return std::span<const Cell>(cells_).subspan(
      static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.X),
      static_cast<std::size_t>(size_.X));
}

std::span<Cell> ScreenBuffer::Row(int y) {
  return std::span<Cell>(cells_).subspan(
      static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.X),
      static_cast<std::size_t>(size_.X));
}

int ScreenBuffer::SendChanges(ScreenBuffer& shown, Backend& backend) const {
  if (shown.size_ != size_) shown.Reset(size_, Cell{0, 0});  // differs from every cell
  const auto width = static_cast<std::size_t>(size_.X);
  int sent = 0;
  for (int y = 0; y < size_.Y; ++y) {
    const auto now = Row(y);
    const auto before = shown.Row(y);
    if (SameCells(now, before)) continue;
    const auto same = [&](std::size_t x) { return now[x] == before[x]; };
    std::size_t x = 0;
    while (x < width) {
      if (same(x)) {
        ++x;
        continue;
      }
      std::size_t end = x + 1;
      while (end < width && !same(end)) ++end;
      backend.WriteCells({static_cast<int>(x), y}, now.subspan(x, end - x));
      std::copy(now.begin() + static_cast<std::ptrdiff_t>(x),
                now.begin() + static_cast<std::ptrdiff_t>(end),
                before.begin() + static_cast<std::ptrdiff_t>(x));
      sent += static_cast<int>(end - x);
      x = end;
    }
  }
  return sent;
}

}  // namespace tui
