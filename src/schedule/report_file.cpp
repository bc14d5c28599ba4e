/*
 * Passes report lines on to a TextFileWriter, which remembers a failure, so a caller can write
 * several lines and ask afterwards, through WriteFailure or Close, whether they went out.
 */
#include "schedule/report_file.h"

ReportFile::ReportFile(std::string_view fileName)
    : fileName_(fileName), file_(fileName, TextFileWriter::Mode::Replace) {}

void ReportFile::Line(std::string_view text) {
  file_.Write(text);
  file_.EndLine();
}

Failure ReportFile::WriteFailure() const {
  if (file_.IsOpen() && file_.PendingIoError() == 0) return std::nullopt;
  return WriteFailureTexts(fileName_);
}

Failure ReportFile::Close() {
  if (file_.Close()) return std::nullopt;
  return WriteFailureTexts(fileName_);
}
