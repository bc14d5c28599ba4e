// The files of a plan, as the command line writes them: the plan's own file
// at the target and each further one beside it ("plan.csv",
// "plan.hours.csv"), every one made aside (output_file.h) and put in place
// only by Finish once the whole plan succeeded; standard output ("-") takes
// the plan's own file alone, written as it is made. A writer that makes its
// file by name gets a hidden file of its own beside the target (in $TMPDIR
// for standard output), carried into the destination at the end and
// removed whatever happens.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/end_signals.h"
#include "cli/file_name.h"
#include "cli/output_file.h"
#include "failure/failure.h"
#include "formats/plan_outputs.h"
#include "formats/utf8_blocks.h"

class PlanFiles : public PlanOutputs {
 public:
  // `programText`: the plan's own file is a text of the program (code page
  // 866), which a terminal gets in UTF-8 (Conversion::ProgramText).
  explicit PlanFiles(const ::FileName& target, bool programText = false);
  ~PlanFiles() override;
  PlanFiles(const PlanFiles&) = delete;
  PlanFiles& operator=(const PlanFiles&) = delete;

  BlockDestination* Destination(std::string_view suffix) override;
  std::string FileName(std::string_view suffix) override;
  std::string OwnFile(std::string_view suffix) override;

  // The first write failure so far (a file of its own that could not be
  // made, named by its folder, last); nothing while all went well.
  Failure WriteFailure() const;
  // Ends a complete plan: the own files carried over, every file put in its
  // place; the first failure.
  Failure Finish();
  // Why the failure came (an errno value), 0 when unknown.
  int SystemError() const;

 private:
  struct PlanFile {
    std::unique_ptr<OutputFile> Output;
    std::unique_ptr<Utf8Blocks> Utf8;  // in front of a terminal, for a text of the program
    std::string OwnUtf8;               // the file of its own, while there is one
  };
  PlanFile* Find(std::string_view suffix);

  // First, so that it goes last: a signal held back ends the program only
  // once the own files are gone.
  std::optional<EndSignals::Deferral> deferral_;
  ::FileName target_;
  std::map<std::string, PlanFile, std::less<>> files_;
  Failure ownFailure_;   // a file of its own that could not be made
  int systemError_ = 0;  // why
};
