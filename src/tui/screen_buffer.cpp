#include "tui/screen_buffer.h"

#include <algorithm>

namespace tui {

ScreenBuffer::ScreenBuffer(Point size, Cell fill) { Reset(size, fill); }

void ScreenBuffer::Reset(Point size, Cell fill) {
  size_ = {std::max(size.X, 0), std::max(size.Y, 0)};
  cells_.assign(static_cast<std::size_t>(size_.X) * static_cast<std::size_t>(size_.Y), fill);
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
  int sent = 0;
  for (int y = 0; y < size_.Y; ++y) {
    const auto now = Row(y);
    const auto before = shown.Row(y);
    const auto same = [&](int x) {
      return now[static_cast<std::size_t>(x)] == before[static_cast<std::size_t>(x)];
    };
    int x = 0;
    while (x < size_.X) {
      if (same(x)) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < size_.X && !same(end)) ++end;
      backend.WriteCells(
          {x, y}, now.subspan(static_cast<std::size_t>(x), static_cast<std::size_t>(end - x)));
      std::copy(now.begin() + x, now.begin() + end, before.begin() + x);
      sent += end - x;
      x = end;
    }
  }
  return sent;
}

}  // namespace tui
