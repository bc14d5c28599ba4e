// A text file as the destination of a writer of whole blocks.
#pragma once

#include <string_view>

#include "files/text_file.h"
#include "report/block_destination.h"

class FileBlocks final : public BlockDestination {
 public:
  explicit FileBlocks(TextFileWriter& file) : file_(file) {}
  bool WriteBlock(std::string_view block) override { return file_.WriteBlock(block); }

 private:
  TextFileWriter& file_;
};
