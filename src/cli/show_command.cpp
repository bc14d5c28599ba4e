/*
 * Prints a file of the program on standard output as UTF-8 lines.
 */
#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/input_file.h"
#include "cli/output_file.h"

int RunShowCommand(const Arguments& arguments) {
  const std::optional<FileName> name = NameOnCommandLine(arguments.Operands.front());
  if (!name) return kExitDataProblem;
  const std::optional<InputFile> file = OpenInput(*name);
  if (!file) return kExitDataProblem;
  OutputFile output(FileName{"-", "-"});
  const Failure copied = CopyInto(output, *file, Conversion::Utf8Lines);
  // The output is finished even when the copy failed, and a failure to finish is reported first,
  // with the system's error; a copy failure alone comes after it.
  if (Failure finished = output.Finish()) return Complain("", *finished, output.SystemError());
  if (copied) return Complain("", *copied);
  return kExitSuccess;
}
