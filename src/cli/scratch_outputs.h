// The files of a plan made in scratch files ($TMPDIR, else /tmp) and put
// where they were asked for only once the whole plan succeeded: for
// standard output, which takes the plan's own file only, and for the
// formats whose writers make their files themselves.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "cli/command_outputs.h"
#include "cli/file_name.h"
#include "cli/output_file.h"
#include "cli/scratch_file.h"
#include "failure/failure.h"
#include "files/text_file.h"
#include "formats/plan_outputs.h"
#include "report/file_blocks.h"

class ScratchOutputs : public CommandOutputs {
 public:
  // The scratch file of the plan's own file is made at once; it is carried
  // over into the target by `conversion` (ProgramText for a report of code
  // page 866 bytes), the files beside it as they are.
  explicit ScratchOutputs(const ::FileName& target, Conversion conversion = Conversion::Bytes)
      : target_(target), conversion_(conversion) {
    Find("");
  }

  BlockDestination* Destination(std::string_view suffix) override;
  std::string FileName(std::string_view suffix) override;

  // The write failure texts when a scratch file could not be made.
  Failure Made() const override;
  Failure Deliver() override;

 private:
  struct Scratch {
    ScratchFile File;
    std::optional<TextFileWriter> Writer;
    std::optional<FileBlocks> Blocks;
  };
  Scratch* Find(std::string_view suffix);

  ::FileName target_;
  Conversion conversion_;
  std::map<std::string, Scratch, std::less<>> made_;
};
