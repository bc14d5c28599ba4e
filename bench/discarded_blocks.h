// A destination for a report's blocks that keeps none: the rows of a report
// are formatted and handed on as for a file, and the bytes go nowhere.
#pragma once

#include <benchmark/benchmark.h>

#include <string_view>

#include "report/block_destination.h"

class DiscardedBlocks : public BlockDestination {
 public:
  bool WriteBlock(std::string_view block) override {
    benchmark::DoNotOptimize(block.data());
    return true;
  }
};
