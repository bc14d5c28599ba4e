/*
 * Compares the output with an input by device and inode and refuses the command when they match.
 */
#include "cli/same_file.h"

#include <sys/stat.h>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"

int RefuseOverInput(const FileName& input, const FileName& output) {
  if (output.IsStandardStream()) return kExitSuccess;
  struct stat in {};
  struct stat out {};
  // A name that cannot be looked up, such as an output not yet made, counts as different, so the
  // command goes on.
  if (::stat(input.Utf8.c_str(), &in) != 0 || ::stat(output.Utf8.c_str(), &out) != 0 ||
      in.st_dev != out.st_dev || in.st_ino != out.st_ino) {
    return kExitSuccess;
  }
  return UsageError("результат \"" + output.Utf8 + "\" — это входной файл \"" + input.Utf8 +
                    "\"; ничего не записано");
}
