// The lines of one text file for a result window, read when they are shown.
// Opening counts the lines of the file's first 16 MiB at once; a thread
// counts the rest, noting where every 256th line starts. A line is read from
// the file when it is asked for, with the 255 lines after it, and the last
// few such blocks are kept. So the memory is about 32 KiB per million lines
// and a few blocks, whatever the size of the file, and a window shows its
// first page before a large file is counted to its end.
//
// The file is read as it was when it was opened: its size then, and, since
// the file stays open, its text even when a new file takes its name.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "failure/failure.h"
#include "lines/line_block.h"
#include "lines/read_only_file.h"

class LineIndex {
 public:
  // The most lines a window shows; a longer file is shown up to them.
  static constexpr int kMaxLines = 100'000'000;

  LineIndex(std::unique_ptr<ReadOnlyFile> file, int maxLines);
  // Stops the counting.
  ~LineIndex();
  LineIndex(const LineIndex&) = delete;
  LineIndex& operator=(const LineIndex&) = delete;

  // The lines counted so far; all of them once Counted().
  int KnownLineCount() const { return knownLines_.load(std::memory_order_acquire); }
  bool Counted() const { return counted_.load(std::memory_order_acquire); }
  void WaitUntilCounted() const;
  // Waits at most `most` for the count to end; whether it has.
  bool WaitUntilCounted(std::chrono::milliseconds most) const;
  // The part of the file counted so far, 0..1.
  double CountedPart() const;
  int MaxLines() const { return maxLines_; }
  // The file has more than MaxLines() lines (known once counted).
  bool CutOff() const { return cutOff_.load(std::memory_order_acquire); }
  // A read failed; the lines before it are shown.
  bool ReadFailed() const { return readFailed_.load(std::memory_order_acquire); }

  // Line `index` (0..KnownLineCount() - 1) without its line end, at most
  // 255 characters; valid until the next call.
  std::string_view Line(int index);

  // For a search through the file's bytes on another thread (these read the
  // file themselves and keep nothing): the file, where the text of line
  // `index` lies in it, and which line holds the byte at `offset` of a
  // line's text, with its column. Nothing past the lines counted, for a
  // byte of no line's text (a line end, what follows byte 26 or the lines
  // shown), or after a read error.
  const ReadOnlyFile& File() const { return *file_; }
  struct TextSpan {
    std::uint64_t Begin = 0;
    std::uint64_t End = 0;
  };
  struct TextPlace {
    int Line = 0;
    std::uint64_t Column = 0;
  };
  std::optional<TextSpan> SpanOf(int index) const;
  std::optional<TextPlace> PlaceOf(std::uint64_t offset) const;

 private:
  struct Counting;
  // Counts the next piece of the file and publishes what it found; false
  // when the count is complete.
  bool CountStep(Counting& counting);
  void Publish(Counting& counting, bool complete);
  void CountRest(std::unique_ptr<Counting> counting);
  LineBlock& BlockOf(std::int64_t number);
  // Goes through the lines of block `number` with the file offsets of their
  // texts, line(indexInBlock, span), until it returns false; false after a
  // read error.
  bool WalkBlock(std::int64_t number, const std::function<bool(int, const TextSpan&)>& line) const;

  std::unique_ptr<ReadOnlyFile> file_;
  const int maxLines_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<LineStart> blockStarts_;  // under mutex_: where blocks 0, 1, ... start
  std::atomic<int> knownLines_{0};
  std::atomic<std::uint64_t> countedBytes_{0};
  std::atomic<bool> counted_{false};
  std::atomic<bool> cutOff_{false};
  std::atomic<bool> readFailed_{false};
  std::atomic<bool> stop_{false};
  std::thread counter_;

  // The reading side: the blocks kept, the most recently used last.
  static constexpr std::size_t kBlocksKept = 4;
  std::array<LineBlock, kBlocksKept> blocks_;
  std::array<std::uint64_t, kBlocksKept> lastUse_{};
  std::uint64_t uses_ = 0;
  std::unique_ptr<char[]> readBuffer_;
};

// Opens a file for a result window and starts counting its lines; "Ошибка
// открытия файла" and the name when it cannot be opened or is not a regular
// file.
std::variant<std::unique_ptr<LineIndex>, Fault> OpenLines(std::string_view fileName,
                                                          int maxLines = LineIndex::kMaxLines);
