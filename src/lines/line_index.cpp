#include "lines/line_index.h"

#include <algorithm>

#include "lines/line_scan.h"

namespace {

constexpr std::size_t kCountPiece = 1024 * 1024;
constexpr std::uint64_t kCountedAtOnce = 16 * kCountPiece;
constexpr std::size_t kReadPiece = 64 * 1024;

}  // namespace

// What the counting keeps between pieces of the file.
struct LineIndex::Counting {
  LineScan Scan;
  std::uint64_t Offset = 0;
  int Lines = 0;
  bool More = false;  // a line past the most lines shown was seen
  bool Failed = false;
  std::vector<LineStart> NewBlockStarts;
  std::unique_ptr<char[]> Buffer = std::make_unique_for_overwrite<char[]>(kCountPiece);

  void Text(std::string_view) {
    if (Lines == MaxLines) More = true;
  }
  bool LineEnd(std::uint64_t nextStart, bool afterCr) {
    if (Lines == MaxLines) {
      More = true;
      return false;
    }
    ++Lines;
    if (Lines % LineBlock::kLinesPerBlock == 0)
      NewBlockStarts.push_back(nextStart << 1 | (afterCr ? 1 : 0));
    return true;
  }

  int MaxLines = 0;
};

LineIndex::LineIndex(std::unique_ptr<ReadOnlyFile> file, int maxLines)
    : file_(std::move(file)),
      maxLines_(maxLines),
      blockStarts_{0},
      readBuffer_(std::make_unique_for_overwrite<char[]>(kReadPiece)) {
  auto counting = std::make_unique<Counting>();
  counting->MaxLines = maxLines_;
  bool more = true;
  while (more && counting->Offset < kCountedAtOnce) more = CountStep(*counting);
  if (more) counter_ = std::thread(&LineIndex::CountRest, this, std::move(counting));
}

LineIndex::~LineIndex() {
  stop_.store(true);
  if (counter_.joinable()) counter_.join();
}

void LineIndex::CountRest(std::unique_ptr<Counting> counting) {
  while (!stop_.load(std::memory_order_relaxed) && CountStep(*counting)) {
  }
}

bool LineIndex::CountStep(Counting& counting) {
  const std::int64_t count = file_->ReadAt(counting.Offset, {counting.Buffer.get(), kCountPiece});
  if (count > 0) {
    ScanLines({counting.Buffer.get(), static_cast<std::size_t>(count)}, counting.Offset,
              counting.Scan, counting);
    counting.Offset += static_cast<std::uint64_t>(count);
  }
  counting.Failed = count < 0;
  const bool complete = count <= 0 || counting.More || counting.Scan.TextEnded;
  if (complete && !counting.Failed && counting.Scan.LineOpen) {
    // The last line, without a line end, is a line too.
    if (counting.Lines == maxLines_) {
      counting.More = true;
    } else {
      ++counting.Lines;
    }
  }
  Publish(counting, complete);
  return !complete;
}

void LineIndex::Publish(Counting& counting, bool complete) {
  {
    const std::lock_guard lock(mutex_);
    blockStarts_.insert(blockStarts_.end(), counting.NewBlockStarts.begin(),
                        counting.NewBlockStarts.end());
    counting.NewBlockStarts.clear();
    knownLines_.store(counting.Lines, std::memory_order_release);
    if (complete) {
      if (counting.Failed) readFailed_.store(true, std::memory_order_release);
      cutOff_.store(counting.More, std::memory_order_release);
      counted_.store(true, std::memory_order_release);
    }
  }
  changed_.notify_all();
}

void LineIndex::WaitUntilCounted() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return Counted(); });
}

bool LineIndex::WaitUntilCounted(std::chrono::milliseconds most) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, most, [this] { return Counted(); });
}

std::string_view LineIndex::Line(int index) {
  const LineBlock& block = BlockOf(index / LineBlock::kLinesPerBlock);
  return block.Line(index % LineBlock::kLinesPerBlock);
}

LineBlock& LineIndex::BlockOf(std::int64_t number) {
  std::size_t slot = 0;
  for (std::size_t i = 0; i < kBlocksKept; ++i) {
    if (blocks_[i].Number() == number) {
      slot = i;
      break;
    }
    if (lastUse_[i] < lastUse_[slot]) slot = i;
  }
  if (blocks_[slot].Number() != number) {
    LineStart start;
    {
      const std::lock_guard lock(mutex_);
      start = blockStarts_[static_cast<std::size_t>(number)];
    }
    if (!blocks_[slot].Read(*file_, number, start, {readBuffer_.get(), kReadPiece}))
      readFailed_.store(true, std::memory_order_release);
  }
  lastUse_[slot] = ++uses_;
  return blocks_[slot];
}

std::variant<std::unique_ptr<LineIndex>, Fault> OpenLines(std::string_view fileName, int maxLines) {
  auto file = std::make_unique<ReadOnlyFile>(fileName);
  if (!file->IsOpen()) return Fault{FaultKind::OpenFile, std::string(fileName)};
  return std::make_unique<LineIndex>(std::move(file), maxLines);
}
