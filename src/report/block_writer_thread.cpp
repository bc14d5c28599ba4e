/*
 * Hands filled blocks to a destination, in order. When a write may wait, a thread takes them from
 * a queue while the caller fills another block; otherwise a single block is written on the
 * caller's thread and used again. The caller fills the current block, passes its used size to Hand
 * for the next one, and calls Finish with the last size.
 */
#include "report/block_writer_thread.h"

#include <string_view>

BlockWriterThread::BlockWriterThread(BlockDestination& destination)
    : destination_(destination),
      storage_(std::make_unique_for_overwrite<char[]>(kBlockSize *
                                                      (destination.MayWait() ? kBlockCount : 1))),
      current_(storage_.get()) {
  if (!destination_.MayWait()) return;
  // Block 0 is already the current one, so only the others start out free.
  for (std::size_t block = 1; block < kBlockCount; ++block)
    free_.push_back(storage_.get() + block * kBlockSize);
  thread_ = std::thread([this] { WriteQueued(); });
}

// Finish(0) writes what is queued but not a partly filled current block; after an earlier Finish
// it does nothing.
BlockWriterThread::~BlockWriterThread() { Finish(0); }

void BlockWriterThread::Queue(std::size_t used) {
  std::lock_guard lock(mutex_);
  toWrite_.push_back({current_, used});
  queued_.notify_one();
}

void BlockWriterThread::Write(const Filled& block) {
  // After a failure the remaining blocks are skipped but still go back to the free list, so Hand
  // does not wait forever.
  if (!Failed() && !destination_.WriteBlock(std::string_view(block.Bytes, block.Used)))
    failed_.store(true, std::memory_order_release);
}

std::span<char> BlockWriterThread::Hand(std::size_t used) {
  if (!thread_.joinable()) {
    Write({current_, used});
    return Block();
  }
  Queue(used);
  std::unique_lock lock(mutex_);
  // Waits while every other block is queued or being written, which bounds the memory used.
  freed_.wait(lock, [this] { return !free_.empty(); });
  current_ = free_.back();
  free_.pop_back();
  return Block();
}

void BlockWriterThread::Finish(std::size_t used) {
  if (finished_) return;
  finished_ = true;
  if (!thread_.joinable()) {
    if (used > 0) Write({current_, used});
    return;
  }
  if (used > 0) Queue(used);
  {
    std::lock_guard lock(mutex_);
    // Set after the last block is queued; the thread ends only once the queue is empty.
    ending_ = true;
    queued_.notify_one();
  }
  thread_.join();
}

void BlockWriterThread::WriteQueued() {
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [this] { return !toWrite_.empty() || ending_; });
    if (toWrite_.empty()) return;  // ending, with everything written
    const Filled block = toWrite_.front();
    toWrite_.pop_front();
    // The write runs unlocked, so that the caller can queue and take blocks meanwhile.
    lock.unlock();
    Write(block);
    lock.lock();
    free_.push_back(block.Bytes);
    freed_.notify_one();
  }
}
