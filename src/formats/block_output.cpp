/*
 * Gathers bytes in the writer thread's current block and hands it over for another once the room
 * runs out, so that formatting goes on while earlier blocks are written.
 */
#include "formats/block_output.h"

#include <algorithm>

BlockOutput::BlockOutput(BlockDestination& destination) : writer_(destination) {
  block_ = writer_.Block().data();
  next_ = block_;
  end_ = block_ + BlockWriterThread::kBlockSize;
}

void BlockOutput::NextBlock() {
  // The count matters: Room() may hand over a partly filled block.
  block_ = writer_.Hand(static_cast<std::size_t>(next_ - block_)).data();
  next_ = block_;
  end_ = block_ + BlockWriterThread::kBlockSize;
}

void BlockOutput::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (next_ == end_) NextBlock();
    const std::size_t piece = std::min(bytes.size(), static_cast<std::size_t>(end_ - next_));
    std::memcpy(next_, bytes.data(), piece);
    next_ += piece;
    bytes.remove_prefix(piece);
  }
}

bool BlockOutput::Finish() {
  // Ends the writer once; later calls only repeat the result.
  if (!finished_) writer_.Finish(static_cast<std::size_t>(next_ - block_));
  finished_ = true;
  return !writer_.Failed();
}
