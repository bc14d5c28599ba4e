// The blocks of a code page 866 text passed on in UTF-8 with LF line ends,
// a block at a time through a table: CR LF, CR alone and LF alone each
// become LF, and byte 26 ends the text, as the program's text files read.
#pragma once

#include <memory>
#include <string_view>

#include "report/block_destination.h"

class Utf8Blocks : public BlockDestination {
 public:
  // Writes into `destination`, which outlives it.
  explicit Utf8Blocks(BlockDestination& destination);

  bool WriteBlock(std::string_view block) override;
  bool MayWait() const override { return destination_.MayWait(); }
  // Ends a text whose last line has no line end with one, as a line of a
  // text file is read.
  void Finish();

 private:
  BlockDestination& destination_;
  std::unique_ptr<char[]> converted_;  // room for a block of three-byte characters
  std::size_t room_ = 0;
  bool afterCr_ = false;   // the last block ended with CR: an LF first is its line end
  bool ended_ = false;     // byte 26 was met
  bool lineOpen_ = false;  // the last byte passed on was not a line end
};
