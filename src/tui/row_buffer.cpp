#include "tui/row_buffer.h"

#include <algorithm>

namespace tui {

RowBuffer::RowBuffer(int width, Cell fill)
    : cells_(static_cast<std::size_t>(std::max(width, 0)), fill) {}

void RowBuffer::Fill(int x, int count, Cell cell) {
  const int from = std::max(x, 0);
  const int to = std::min(x + count, Width());
  for (int i = from; i < to; ++i) cells_[static_cast<std::size_t>(i)] = cell;
}

void RowBuffer::PutChar(int x, unsigned char character, Color attr) {
  if (x >= 0 && x < Width()) cells_[static_cast<std::size_t>(x)] = {character, attr};
}

int RowBuffer::PutText(int x, std::string_view text, Color attr) {
  for (char c : text) PutChar(x++, static_cast<unsigned char>(c), attr);
  return x;
}

int RowBuffer::PutMarkedText(int x, std::string_view text, Color normal, Color highlight) {
  bool marked = false;
  for (char c : text) {
    if (c == '~') {
      marked = !marked;
    } else {
      PutChar(x++, static_cast<unsigned char>(c), marked ? highlight : normal);
    }
  }
  return x;
}

}  // namespace tui
