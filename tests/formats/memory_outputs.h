// The files of a plan kept in memory, a text per suffix, for the tests of
// the sinks; a file made by name goes into a temporary folder.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "formats/plan_outputs.h"
#include "support/temporary_folder.h"

class MemoryFile : public BlockDestination {
 public:
  bool WriteBlock(std::string_view block) override {
    Bytes += block;
    return true;
  }
  std::string Bytes;
};

class MemoryOutputs : public PlanOutputs {
 public:
  // `oneStream`: the plan's own file alone has a place, as on standard output.
  explicit MemoryOutputs(bool oneStream = false) : oneStream_(oneStream) {}

  BlockDestination* Destination(std::string_view suffix) override {
    if (oneStream_ && !suffix.empty()) return nullptr;
    return &files_[std::string(suffix)];
  }
  std::string FileName(std::string_view suffix) override {
    if (oneStream_ && !suffix.empty()) return "";
    return "plan" + std::string(suffix);
  }
  std::string OwnFile(std::string_view suffix) override {
    if (oneStream_ && !suffix.empty()) return "";
    return folder_.File("plan" + std::string(suffix) + ".xlsx");
  }

  const std::map<std::string, MemoryFile>& Files() const { return files_; }
  std::string Bytes(const std::string& suffix) const { return files_.at(suffix).Bytes; }

 private:
  bool oneStream_;
  std::map<std::string, MemoryFile> files_;
  TemporaryFolder folder_;
};
