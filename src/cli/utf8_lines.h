// A text of the program (code page 866, lines ended by CR LF, CR or LF,
// byte 26 ending the text) passed on in UTF-8 with each line ended by LF,
// block by block as it is written: the utf8 form of a report, and `show`.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "report/block_destination.h"

class Utf8Lines : public BlockDestination {
 public:
  // Writes into `destination`, which outlives it.
  explicit Utf8Lines(BlockDestination& destination);

  bool WriteBlock(std::string_view block) override;
  // Ends the last line when the text did not; false once a write has failed.
  bool End();

 private:
  BlockDestination& destination_;
  std::string out_;
  bool pendingReturn_ = false;  // a CR ended the last block
  bool lineOpen_ = false;       // bytes written since the last line end
  bool ended_ = false;          // byte 26 came: the rest is no text
};
