// A report being written: a text file written line by line with CR LF beside
// its full name, taking the place of a file of that name when closed (also
// after the calculation stopped at an error: that part is the report). A
// report that could not be written leaves the previous one as it was. Both reports begin alike: an
// empty line, the title, an empty line, the column titles and a dash line; each product then begins
// with the same dash line. A file that cannot be created or written is reported with the texts
// "Ошибка записи файла" and the name, never passed over.
//
// Rows are formatted straight into blocks that a writer thread writes while
// the next block fills, so formatting and writing overlap; a failed write
// shows in WriteFailure() within a few blocks.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "failure/failure.h"
#include "files/text_file.h"
#include "progress/plan_progress.h"
#include "report/block_destination.h"
#include "report/block_writer_thread.h"

class ReportFile {
 public:
  // Creates the file and writes the heading. Given a `destination`, the
  // blocks go there in place of the file, which is not created; the name
  // is still the one of the write failure texts.
  ReportFile(std::string_view fileName, std::string_view title, std::string_view columnTitles,
             int dashCount, BlockDestination* destination = nullptr);
  ~ReportFile();

  void ProductSeparator();
  void Line(std::string_view text);

  // The write failure texts once the file could not be created or a write
  // has failed (further writes then do nothing); nothing before.
  Failure WriteFailure() const {
    if (writer_ && !writer_->Failed()) return std::nullopt;  // asked at every row
    // The thread writes nothing after a failure: the file's error is settled.
    return Fault{FaultKind::WriteFile, fileName_, file_ ? file_->SystemError() : 0};
  }
  // Writes what is left and closes the file; the write failure texts when it
  // could not be created, written or closed. While the rest goes to the
  // disk, `progress` is told so (PlanPosition::Writing) at once and every
  // kLookEvery; when it asks to stop, the report is dropped as by Discard.
  Failure Close(PlanProgress* progress = nullptr);
  // Drops the report: the file of its name stays as it was before.
  void Discard();

  static constexpr std::chrono::milliseconds kLookEvery{50};

 protected:
  // Between the columns of a row.
  static constexpr std::string_view kColumnSeparator = " | ";
  // What a row may add after its first columns: numbers (each its width
  // and at most kNumberTextRoom more) and separators.
  static constexpr std::size_t kRowRoom = 2048;

  // Rows in a run (the rows of one product, say) begin with the same columns:
  // three blanks, then `columns` each followed by the separator (together
  // far shorter than a block).
  void StartRows(std::initializer_list<std::string_view> columns);
  // A new row in the block, its first columns written: the place for the
  // rest, with room for kRowRoom bytes. EndRow ends it with CR LF at `end`.
  char* NewRow() {
    if (next_ > lastRowStart_) NextBlock();
    // In fixed pieces, which the compiler copies without a call, and the
    // usual short columns in one piece without a loop; the padding written
    // past the columns is overwritten by the row's rest.
    if (rowStart_.size() == kShortRowStart) {
      std::memcpy(next_, rowStart_.data(), kShortRowStart);
    } else if (rowStart_.size() == 2 * kShortRowStart) {
      std::memcpy(next_, rowStart_.data(), 2 * kShortRowStart);
    } else {
      for (std::size_t at = 0; at < rowStart_.size(); at += kCopyPiece)
        std::memcpy(next_ + at, rowStart_.data() + at, kCopyPiece);
    }
    return next_ + rowStartLength_;
  }
  void EndRow(char* end) {
    end[0] = '\r';
    end[1] = '\n';
    next_ = end + 2;
  }
  static char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }

 private:
  // Hands the filled block to the writer and takes the next.
  void NextBlock();
  void Take(std::span<char> block);

  std::string fileName_;
  std::unique_ptr<TextFileWriter> file_;          // none when given a destination
  std::unique_ptr<BlockDestination> fileBlocks_;  // the blocks into file_
  std::unique_ptr<BlockWriterThread> writer_;     // while the destination is open
  std::string dashes_;
  static constexpr std::size_t kCopyPiece = 16;
  static constexpr std::size_t kShortRowStart = 2 * kCopyPiece;
  // Padded to kShortRowStart, twice that, or whole pieces beyond.
  std::string rowStart_;
  std::size_t rowStartLength_ = 0;
  char* block_ = nullptr;
  char* next_ = nullptr;
  char* blockEnd_ = nullptr;
  // The last place in the block where a row of the run fits, with room
  // for kRowRoom bytes after its first columns and the line end.
  char* lastRowStart_ = nullptr;
  void PlaceLastRowStart() { lastRowStart_ = blockEnd_ - (rowStart_.size() + kRowRoom + 2); }
  // A block to fill while the file could not be created: rows go nowhere.
  std::unique_ptr<char[]> spare_;
};
