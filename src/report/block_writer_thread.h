// Writing a long text in whole blocks on a thread of its own: the caller
// fills one block while the blocks filled before go to the file, in order,
// to a BlockDestination (the report's file). A few blocks of a fixed size take turns, so the
// memory used stays the same however long the text grows. A destination
// whose writes do not wait (BlockDestination::MayWait) gets each block on
// the caller's thread as it is handed, and no thread is started. After the
// first failed write nothing more is written and Failed() says so; the
// caller goes on filling blocks that are dropped until it looks.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "report/block_destination.h"

class BlockWriterThread {
 public:
  static constexpr std::size_t kBlockSize = 256 * 1024;
  static constexpr std::size_t kBlockCount = 4;

  // Starts the thread writing into `destination`, which outlives it.
  explicit BlockWriterThread(BlockDestination& destination);
  // Finish() unless it ran.
  ~BlockWriterThread();
  BlockWriterThread(const BlockWriterThread&) = delete;
  BlockWriterThread& operator=(const BlockWriterThread&) = delete;

  // The block to fill, kBlockSize bytes.
  std::span<char> Block() const { return {current_, kBlockSize}; }
  // Hands the first `used` bytes of the block to the thread and gives the
  // next one to fill, waiting while every other block is still queued.
  std::span<char> Hand(std::size_t used);
  // Hands the first `used` bytes of the block, waits until everything handed
  // is written and ends the thread; once it has ended, does nothing.
  void Finish(std::size_t used);

  // A write has failed (a file's pending error says which).
  // What the destination noted of the failure (a file's system error) is
  // seen by whoever sees this true.
  bool Failed() const { return failed_.load(std::memory_order_acquire); }

 private:
  struct Filled {
    char* Bytes;
    std::size_t Used;
  };
  void Queue(std::size_t used);
  void WriteQueued();
  void Write(const Filled& block);

  BlockDestination& destination_;
  std::unique_ptr<char[]> storage_;
  char* current_ = nullptr;
  std::mutex mutex_;
  std::condition_variable queued_;  // a block to write, or the end
  std::condition_variable freed_;   // a block written
  std::deque<Filled> toWrite_;
  std::vector<char*> free_;
  bool ending_ = false;
  std::atomic<bool> failed_{false};
  bool finished_ = false;
  std::thread thread_;  // none for a destination that does not wait
};
