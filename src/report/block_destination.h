// Where a writer of whole blocks puts them: a text file, or any other
// taker of bytes (a benchmark's, which keeps none).
#pragma once

#include <string_view>

class BlockDestination {
 public:
  virtual ~BlockDestination() = default;

  // Writes `block` after the blocks before it; false once a write has failed.
  virtual bool WriteBlock(std::string_view block) = 0;
};
