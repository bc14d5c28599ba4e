// The lines of one block of a text file: up to LinesPerBlock lines read from
// where the block starts, each cut to 255 characters, in one text buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lines/read_only_file.h"

inline constexpr std::size_t kLineWidthKept = 255;

// Where a line starts: its file offset times 2, plus 1 when the byte before
// was a CR, so that an LF there still belongs to that line end.
using LineStart = std::uint64_t;

class LineBlock {
 public:
  static constexpr int kLinesPerBlock = 256;

  // Which block this is (-1: none read yet).
  std::int64_t Number() const { return number_; }
  // Reads block `number` from `start`, through `buffer`; false after a read error.
  bool Read(const ReadOnlyFile& file, std::int64_t number, LineStart start, std::span<char> buffer);
  // Line `index` of the block (0..kLinesPerBlock - 1); empty past its end.
  std::string_view Line(int index) const;

 private:
  std::int64_t number_ = -1;
  std::string text_;
  std::vector<std::uint32_t> ends_;  // where each line ends in text_
};
