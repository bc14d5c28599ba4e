// Where a writer of whole blocks puts them: a text file, or any other
// taker of bytes (a benchmark's, which keeps none).
#pragma once

#include <string_view>

class BlockDestination {
 public:
  virtual ~BlockDestination() = default;

  // Writes `block` after the blocks before it; false once a write has failed.
  virtual bool WriteBlock(std::string_view block) = 0;
  // Whether a write may wait (on a disk), so that blocks are best written on
  // a thread of their own while the next fills. A write that only copies (into
  // a pipe) costs least on the thread that filled the block, whose cache
  // still holds it.
  virtual bool MayWait() const { return true; }
};
