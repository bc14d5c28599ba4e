/*
 * Lays report text into the current block and swaps it for a fresh one when the next text might
 * not fit. Take sets block_, next_ and blockEnd_, Line and the row helpers advance next_, and
 * NextBlock hands on the bytes between block_ and next_. Close or Discard ends the writer, which
 * owns the blocks, so no text may be added after either.
 */
#include "report/report_file.h"

#include <algorithm>
#include <future>

#include "report/file_blocks.h"

ReportFile::ReportFile(std::string_view fileName, std::string_view title,
                       std::string_view columnTitles, int dashCount, BlockDestination* destination)
    : fileName_(fileName), dashes_(static_cast<std::size_t>(dashCount), '-') {
  if (destination == nullptr) {
    file_ = std::make_unique<TextFileWriter>(fileName, TextFileWriter::Mode::ReplaceSafely);
    // A file that did not open stays in file_, since WriteFailure takes the system error from it.
    if (file_->IsOpen()) {
      fileBlocks_ = std::make_unique<FileBlocks>(*file_);
      destination = fileBlocks_.get();
    }
  }
  if (destination != nullptr) {
    writer_ = std::make_unique<BlockWriterThread>(*destination);
    Take(writer_->Block());
  } else {
    spare_ = std::make_unique_for_overwrite<char[]>(BlockWriterThread::kBlockSize);
    Take({spare_.get(), BlockWriterThread::kBlockSize});
  }
  Line("");
  Line(title);
  Line("");
  Line(columnTitles);
  Line(dashes_);
}

ReportFile::~ReportFile() {
  if (writer_) writer_->Finish(static_cast<std::size_t>(next_ - block_));
}

void ReportFile::Take(std::span<char> block) {
  block_ = block.data();
  next_ = block_;
  blockEnd_ = block_ + block.size();
  PlaceLastRowStart();
}

void ReportFile::NextBlock() {
  if (writer_)
    Take(writer_->Hand(static_cast<std::size_t>(next_ - block_)));
  else
    next_ = block_;
}

void ReportFile::ProductSeparator() { Line(dashes_); }

void ReportFile::Line(std::string_view text) {
  // In pieces, for a line longer than a block.
  while (static_cast<std::size_t>(blockEnd_ - next_) < text.size() + 2) {
    // With 10 bytes left, a text of 9 needs 11 with its line end: the 9 go here, the block is
    // handed one byte short, and CR LF opens the next. The line end is thus never split between
    // blocks.
    const std::size_t piece = std::min(text.size(), static_cast<std::size_t>(blockEnd_ - next_));
    next_ = Put(next_, text.substr(0, piece));
    text.remove_prefix(piece);
    NextBlock();
  }
  EndRow(Put(next_, text));
}

void ReportFile::StartRows(std::initializer_list<std::string_view> columns) {
  rowStart_.assign("   ");
  for (const std::string_view column : columns) {
    rowStart_ += column;
    rowStart_ += kColumnSeparator;
  }
  rowStartLength_ = rowStart_.size();
  // Rounded up to whole copy pieces: first columns of 15 bytes are padded to 32, of 40 to 64, of
  // 70 to 80. The row goes on at rowStartLength_, the length before padding.
  const std::size_t pieces = (rowStartLength_ + kCopyPiece - 1) / kCopyPiece * kCopyPiece;
  rowStart_.resize(pieces <= kShortRowStart       ? kShortRowStart
                   : pieces <= 2 * kShortRowStart ? 2 * kShortRowStart
                                                  : pieces,
                   ' ');
  PlaceLastRowStart();
}

Failure ReportFile::Close(PlanProgress* progress) {
  bool written = true;
  if (writer_) {
    // The last blocks and the sync on a thread of their own, so that the
    // progress goes on being told (and may stop) meanwhile.
    auto toDisk = std::async(std::launch::async, [this] {
      // Reads next_ on the other thread; this one must add no text until get() returns.
      writer_->Finish(static_cast<std::size_t>(next_ - block_));
      return !writer_->Failed() && (!file_ || file_->Sync());
    });
    bool stopped = false;
    const PlanPosition writing{.Done = 1, .Writing = true};
    if (progress != nullptr) stopped = !progress->GoOn(writing);
    while (toDisk.wait_for(kLookEvery) != std::future_status::ready) {
      if (progress != nullptr && !stopped) stopped = !progress->GoOn(writing);
    }
    written = toDisk.get();
    writer_.reset();
    // A stop wins over a failed write: the result is empty, as for a success.
    if (stopped) {
      Discard();
      return std::nullopt;
    }
  }
  if (file_ ? written && file_->Close() : written) return std::nullopt;
  return Fault{FaultKind::WriteFile, std::string(fileName_), file_ ? file_->SystemError() : 0};
}

void ReportFile::Discard() {
  if (writer_) writer_->Finish(static_cast<std::size_t>(next_ - block_));
  // Goes before file_, because the thread writes into it through fileBlocks_.
  writer_.reset();
  file_.reset();  // an unfinished safe replacement leaves the old file
}
