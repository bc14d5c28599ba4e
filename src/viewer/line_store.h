// The lines of the text file shown last, held for the result windows so that
// drawing never reads the file. At most 700 lines of at most 255 characters;
// each line is a copy of exactly its own length, an empty line holds nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "plant/error_texts.h"

inline constexpr int kLineCapacity = 700;
inline constexpr std::size_t kLineWidthKept = 255;

class LineStore {
 public:
  // The number of lines of the last load.
  std::int16_t LineCount() const { return lineCount_; }
  // Line `index` (0..LineCount - 1) without its line end; empty for an empty line.
  std::string_view Line(int index) const;

 private:
  friend Failure LoadLines(LineStore& store, std::string_view fileName);

  struct HeldLine {
    std::unique_ptr<char[]> Text;  // nothing for an empty line
    std::size_t Length = 0;
  };

  void Clear();
  void Append(std::string_view text);

  std::array<HeldLine, kLineCapacity> lines_;
  std::int16_t lineCount_ = 0;
};

// Replaces the store's lines with those of the file: up to 700 lines, each cut
// to 255 characters. A file that cannot be opened leaves the store as it was;
// a read error keeps the lines read before it. Both return "Ошибка открытия
// файла" and the name.
Failure LoadLines(LineStore& store, std::string_view fileName);
