/*
 * Reads one block of lines by feeding pieces of the file through ScanLines to a collector, which
 * appends to one text buffer and notes where each line ends. Line returns a view into that buffer,
 * so the next Read invalidates it.
 */
#include "lines/line_block.h"

#include <algorithm>

#include "lines/line_scan.h"

namespace {

// Collects the block's lines, each cut to the width kept.
struct BlockCollector {
  std::string& Kept;
  std::vector<std::uint32_t>& Ends;
  std::size_t LineBegin = 0;

  void Text(std::string_view run) {
    // A long line can arrive in several runs: with 250 characters kept, a run of 20 adds 5 and
    // later runs add none.
    const std::size_t room = kLineWidthKept - (Kept.size() - LineBegin);
    Kept.append(run.substr(0, std::min(room, run.size())));
  }
  bool LineEnd(std::uint64_t, bool) {
    Ends.push_back(static_cast<std::uint32_t>(Kept.size()));
    LineBegin = Kept.size();
    return std::ssize(Ends) < LineBlock::kLinesPerBlock;
  }
};

}  // namespace

bool LineBlock::Read(const ReadOnlyFile& file, std::int64_t number, LineStart start,
                     std::span<char> buffer) {
  number_ = number;
  text_.clear();
  ends_.clear();
  // A start of 201 means offset 100 just after a CR, so an LF at 100 is not taken for an empty
  // line.
  LineScan scan{.AfterCr = (start & 1) != 0};
  BlockCollector collector{text_, ends_};
  bool failed = false;
  for (std::uint64_t offset = start >> 1; std::ssize(ends_) < kLinesPerBlock;) {
    const std::int64_t count = file.ReadAt(offset, buffer);
    failed = count < 0;
    if (count <= 0) break;
    ScanLines({buffer.data(), static_cast<std::size_t>(count)}, offset, scan, collector);
    if (scan.TextEnded) break;
    offset += static_cast<std::uint64_t>(count);
  }
  if (std::ssize(ends_) < kLinesPerBlock && scan.LineOpen) collector.LineEnd(0, false);
  return !failed;
}

std::string_view LineBlock::Line(int index) const {
  if (index >= std::ssize(ends_)) return {};
  const std::size_t begin = index == 0 ? 0 : ends_[static_cast<std::size_t>(index) - 1];
  return std::string_view(text_).substr(begin, ends_[static_cast<std::size_t>(index)] - begin);
}
