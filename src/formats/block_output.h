// Bytes formatted straight into blocks that a writer thread writes while the
// next block fills (as the text reports are written): a sink asks for room,
// writes its row there and says where it ended.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "report/block_destination.h"
#include "report/block_writer_thread.h"

class BlockOutput {
 public:
  // The most that one Room() may ask for.
  static constexpr std::size_t kMaxRoom = BlockWriterThread::kBlockSize / 4;

  explicit BlockOutput(BlockDestination& destination);

  // A place with room for `size` (at most kMaxRoom) bytes.
  char* Room(std::size_t size) {
    if (static_cast<std::size_t>(end_ - next_) < size) NextBlock();
    return next_;
  }
  // The bytes written at Room() end at `end`.
  void Commit(char* end) { next_ = end; }
  // Bytes of any length.
  void Write(std::string_view bytes);

  bool Failed() const { return writer_.Failed(); }
  // Writes what is left and ends the writer; false when a write failed.
  bool Finish();

 private:
  void NextBlock();

  BlockWriterThread writer_;
  char* block_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
  bool finished_ = false;
};
