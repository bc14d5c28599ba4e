/*
 * Keeps its own copy of the file name, so that a failed open, write or close can be reported under
 * it.
 */
#include "cli/rows_file.h"

RowsFile::RowsFile(std::string_view fileName) : fileName_(fileName), file_(fileName) {}

Failure RowsFile::WriteFailure() const {
  if (file_.IsOpen() && file_.PendingIoError() == 0) return std::nullopt;
  return Fault{FaultKind::WriteFile, std::string(fileName_)};
}

Failure RowsFile::Close() {
  if (file_.Close()) return std::nullopt;
  return Fault{FaultKind::WriteFile, std::string(fileName_)};
}
