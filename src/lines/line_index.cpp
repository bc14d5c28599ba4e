/*
 * Serves the lines of a file while they are still being counted. CountStep reads a piece, Counting
 * tallies its line ends and notes block starts, and Publish hands both over under mutex_; the
 * constructor runs the first steps and CountRest the others on counter_. Line reads whole blocks
 * through a small cache that no lock guards. SpanOf and PlaceOf go through WalkBlock, which has
 * its own buffer and leaves that cache alone.
 */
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

  // Bytes past the last line allowed prove that the file is longer, even when no line end follows
  // them.
  void Text(std::string_view) {
    if (Lines == MaxLines) More = true;
  }
  bool LineEnd(std::uint64_t nextStart, bool afterCr) {
    if (Lines == MaxLines) {
      More = true;
      return false;
    }
    ++Lines;
    // With 256 lines counted, a next line at offset 1000 after a CR is noted as 2001, so that a
    // reader starting there skips an LF at 1000.
    if (Lines % LineBlock::kLinesPerBlock == 0)
      NewBlockStarts.push_back(nextStart << 1 | (afterCr ? 1 : 0));
    return true;
  }

  // Counts the lines of a piece read at Offset: the stretches that hold a
  // line end to note, or byte 26, are scanned, and the rest passed over.
  void Count(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
      // At 250 lines the bound is 6, the distance to the next block start, whose offset LineEnd
      // has to note. At MaxLines it is 0, so nothing is skipped and the scan can see a further
      // line.
      const int most =
          std::min(LineBlock::kLinesPerBlock - Lines % LineBlock::kLinesPerBlock, MaxLines - Lines);
      // The first stretch of a piece is scanned, not skipped: SkipLines looks one byte back, and
      // only Scan knows how the piece before ended.
      if (at > 0) at = SkipLines(bytes, at, most, Lines, Scan);
      const std::string_view stretch = bytes.substr(at, kSkipStretch);
      const std::size_t taken = ScanLines(stretch, Offset + at, Scan, *this);
      at += taken;
      if (taken < stretch.size()) return;  // byte 26, or the most lines shown
    }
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
  // A file counted to its end by now needs no thread.
  if (more) counter_ = std::thread(&LineIndex::CountRest, this, std::move(counting));
}

LineIndex::~LineIndex() {
  // The thread looks at stop_ between steps, so the join waits for at most the step in hand; it
  // has to end before the members it uses go.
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
    counting.Count({counting.Buffer.get(), static_cast<std::size_t>(count)});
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
    // The block starts go in before the count, under one lock, so whoever sees a line counted also
    // finds its block. counted_ is stored last, so that a reader who sees it set sees the final
    // cutOff_ too. The lock also keeps a waiter from missing the change between its test and its
    // sleep.
    const std::lock_guard lock(mutex_);
    blockStarts_.insert(blockStarts_.end(), counting.NewBlockStarts.begin(),
                        counting.NewBlockStarts.end());
    counting.NewBlockStarts.clear();
    knownLines_.store(counting.Lines, std::memory_order_release);
    countedBytes_.store(counting.Offset, std::memory_order_relaxed);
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

double LineIndex::CountedPart() const {
  // Counted() is asked first because a count may end at byte 26 or at the line limit, well before
  // the last byte; an empty file would divide by zero.
  if (Counted() || file_->Size() == 0) return 1;
  return static_cast<double>(countedBytes_.load(std::memory_order_relaxed)) /
         static_cast<double>(file_->Size());
}

std::string_view LineIndex::Line(int index) {
  const LineBlock& block = BlockOf(index / LineBlock::kLinesPerBlock);
  return block.Line(index % LineBlock::kLinesPerBlock);
}

LineBlock& LineIndex::BlockOf(std::int64_t number) {
  // A slot not yet used has last use 0, so such slots fill first. After that the least recently
  // used one gives way: last uses 5, 2, 7, 4 pick slot 1.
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

namespace {

// Follows the file offsets of the lines' texts through a scan of pieces of
// the file, each read at PieceOffset into Piece.
struct TextSpans {
  const std::function<bool(int, const LineIndex::TextSpan&)>& Line;
  const char* Piece = nullptr;
  std::uint64_t PieceOffset = 0;
  LineIndex::TextSpan Span;
  bool InText = false;
  int Index = 0;
  bool Stopped = false;

  void Text(std::string_view run) {
    const std::uint64_t at = PieceOffset + static_cast<std::uint64_t>(run.data() - Piece);
    // A line that crosses pieces comes in several runs; the first sets Begin and each one moves
    // End.
    if (!InText) Span.Begin = at;
    InText = true;
    Span.End = at + run.size();
  }
  bool LineEnd(std::uint64_t nextStart, bool /*afterCr*/) {
    // An empty line gets an empty span at its line end: an LF at offset 10 gives 10 to 10.
    if (!InText) Span = {nextStart - 1, nextStart - 1};
    return EndLine();
  }
  bool EndLine() {
    InText = false;
    Stopped = !Line(Index++, Span) || Index == LineBlock::kLinesPerBlock;
    return !Stopped;
  }
};

}  // namespace

bool LineIndex::WalkBlock(std::int64_t number,
                          const std::function<bool(int, const TextSpan&)>& line) const {
  LineStart start;
  {
    const std::lock_guard lock(mutex_);
    if (number >= std::ssize(blockStarts_)) return true;
    start = blockStarts_[static_cast<std::size_t>(number)];
  }
  const auto buffer = std::make_unique_for_overwrite<char[]>(kReadPiece);
  LineScan scan{.AfterCr = (start & 1) != 0};
  TextSpans spans{.Line = line, .Piece = buffer.get(), .PieceOffset = 0, .Span = {}};
  for (std::uint64_t offset = start >> 1; !spans.Stopped;) {
    const std::int64_t count = file_->ReadAt(offset, {buffer.get(), kReadPiece});
    if (count < 0) return false;
    if (count == 0) break;
    spans.PieceOffset = offset;
    ScanLines({buffer.get(), static_cast<std::size_t>(count)}, offset, scan, spans);
    if (scan.TextEnded) break;
    offset += static_cast<std::uint64_t>(count);
  }
  if (!spans.Stopped && scan.LineOpen) spans.EndLine();
  return true;
}

std::optional<LineIndex::TextSpan> LineIndex::SpanOf(int index) const {
  if (index < 0 || index >= KnownLineCount()) return std::nullopt;
  std::optional<TextSpan> found;
  const int wanted = index % LineBlock::kLinesPerBlock;
  const bool read = WalkBlock(index / LineBlock::kLinesPerBlock, [&](int at, const TextSpan& span) {
    if (at == wanted) found = span;
    return at < wanted;
  });
  return read ? found : std::nullopt;
}

std::optional<LineIndex::TextPlace> LineIndex::PlaceOf(std::uint64_t offset) const {
  std::int64_t number;
  {
    const std::lock_guard lock(mutex_);
    // The added 1 covers both forms of a start: for offset 1000, a block start of 2000 or 2001
    // counts as reached. Block 0 starts at 0, so number is never negative.
    const auto after = std::upper_bound(blockStarts_.begin(), blockStarts_.end(), offset << 1 | 1);
    number = std::distance(blockStarts_.begin(), after) - 1;
  }
  std::optional<TextPlace> found;
  const bool read = WalkBlock(number, [&](int at, const TextSpan& span) {
    if (offset >= span.End) return true;
    // The lines before are ruled out already, so an offset below Begin lies in a line end and
    // nothing is found.
    if (offset >= span.Begin)
      found =
          TextPlace{static_cast<int>(number) * LineBlock::kLinesPerBlock + at, offset - span.Begin};
    return false;
  });
  // WalkBlock knows nothing of the line limit, so a place past the lines counted is dropped here.
  if (!read || !found || found->Line >= KnownLineCount()) return std::nullopt;
  return found;
}

std::variant<std::unique_ptr<LineIndex>, Fault> OpenLines(std::string_view fileName, int maxLines) {
  auto file = std::make_unique<ReadOnlyFile>(fileName);
  if (!file->IsOpen())
    return Fault{FaultKind::OpenFile, std::string(fileName), file->SystemError()};
  return std::make_unique<LineIndex>(std::move(file), maxLines);
}
