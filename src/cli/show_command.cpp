/*
 * Copies a readable text file to standard output in UTF-8, finishing the output before reporting,
 * with a copy failure put ahead of a finishing one.
 */
#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/output_file.h"

int RunShowCommand(const Arguments& arguments) {
  const std::optional<FileName> file = NameOnCommandLine(arguments.Operands.front());
  if (!file) return kExitDataProblem;
  if (Failure failure = CheckReadable(*file)) return Complain("", *failure);
  // "-" selects standard output, so no file is replaced.
  OutputFile output(FileName{"-", "-"});
  const Failure copied = CopyInto(output, file->Cp866, Conversion::Utf8Lines);
  const Failure finished = output.Finish();
  if (copied) return Complain("", *copied);
  if (finished) return Complain("", *finished);
  return kExitSuccess;
}
