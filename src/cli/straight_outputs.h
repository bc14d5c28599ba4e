// The files of a plan written once, straight where they go: each replaced
// safely (made aside beside its name, on the disk and renamed only when
// delivered), so that a plan that fails half-way leaves the old files as
// they were and nothing else. For a named target and a format written in
// blocks; the names are the files' own, for the write failure texts.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "cli/command_outputs.h"
#include "cli/file_name.h"
#include "cli/output_file.h"

class StraightOutputs : public CommandOutputs {
 public:
  // The plan's own file is begun at once.
  explicit StraightOutputs(const ::FileName& target);

  BlockDestination* Destination(std::string_view suffix) override;
  std::string FileName(std::string_view suffix) override;
  Failure Made() const override;
  Failure Deliver() override;

 private:
  // A file of the plan, the blocks written into it as they come.
  class File : public BlockDestination {
   public:
    explicit File(const ::FileName& name) : output_(name) {}
    bool WriteBlock(std::string_view block) override {
      output_.Write(block);
      return true;
    }
    OutputFile& Output() { return output_; }
    const OutputFile& Output() const { return output_; }

   private:
    OutputFile output_;
  };
  File& Find(std::string_view suffix);

  ::FileName target_;
  std::map<std::string, File, std::less<>> files_;
};
