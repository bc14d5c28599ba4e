/*
 * Writes a report line by line: the constructor puts out the heading, StartRows fixes the leading
 * columns of a run, and each row is then NewRow, appending and WriteRow.
 */
#include "plant/report_file.h"

ReportFile::ReportFile(std::string_view fileName, std::string_view title,
                       std::string_view columnTitles, int dashCount)
    : fileName_(fileName),
      file_(fileName, TextFileWriter::Mode::ReplaceSafely),
      dashes_(static_cast<std::size_t>(dashCount), '-') {
  Line("");
  Line(title);
  Line("");
  Line(columnTitles);
  Line(dashes_);
}

void ReportFile::ProductSeparator() { Line(dashes_); }

void ReportFile::Line(std::string_view text) { file_.WriteLine(text); }

void ReportFile::StartRows(std::initializer_list<std::string_view> columns) {
  row_.assign("   ");
  for (const std::string_view column : columns) {
    row_ += column;
    row_ += kColumnSeparator;
  }
  // With the columns "7" and "AB" this is 3 + (1 + 3) + (2 + 3) = 12.
  rowStartLength_ = row_.size();
}

std::string& ReportFile::NewRow() {
  // Cuts off what the last row appended and keeps the leading columns, so StartRows has to come
  // first.
  row_.resize(rowStartLength_);
  return row_;
}

void ReportFile::WriteRow() { Line(row_); }

Failure ReportFile::WriteFailure() const {
  if (file_.IsOpen() && file_.PendingIoError() == 0) return std::nullopt;
  return WriteFailureTexts(fileName_);
}

Failure ReportFile::Close() {
  if (file_.Close()) return std::nullopt;
  return WriteFailureTexts(fileName_);
}
