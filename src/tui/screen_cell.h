// One cell of a text screen as the program paints it: an 8-bit character
// code and the classic colour attribute.
#pragma once

#include <cstdint>

namespace tui {

// A colour attribute as the classic text screen has it: foreground in the
// low nibble, background in the high nibble (0 black, 1 blue, 2 green,
// 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8..15 their bright forms).
using Color = std::uint8_t;

struct Cell {
  unsigned char Char = ' ';  // the program's code page (866)
  Color Attr = 0x07;
  bool operator==(const Cell&) const = default;
};

}  // namespace tui
