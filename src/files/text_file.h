// Text files as the program's files are: code page 866 bytes, lines ending
// with CR LF, CR alone or LF alone (as Unix tools write them), byte 26 ending
// the text like the physical end. Written lines end with CR LF. Only regular
// files are read, and of those only the bytes they held at the opening.
//
// Each file object holds its pending error: while it is set, reads give 0
// or nothing and writes do nothing; only TakeIoError clears it. File names
// are code page 866 texts; the file system gets their UTF-8 form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/real.h"

// Pending error codes, as the run time numbers them.
inline constexpr int kIoFileNotFound = 2;
inline constexpr int kIoPathNotFound = 3;
inline constexpr int kIoAccessDenied = 5;
inline constexpr int kIoWriteFault = 101;
inline constexpr int kIoReadFault = 100;
inline constexpr int kIoMalformedNumber = 106;

class TextFileReader {
 public:
  // Opens the file for reading; a failed open sets the pending error.
  explicit TextFileReader(std::string_view fileName);
  // Reads `bytes` as the text of a file: a stream read whole beforehand.
  struct InMemory {
    std::string_view Bytes;
  };
  explicit TextFileReader(InMemory text);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  bool IsOpen() const;
  // The end of the text: the physical end or byte 26 (also while an error is pending).
  bool AtEnd();
  // The next byte without taking it, or -1 at the end of the text.
  int Peek();
  // Takes the next byte, or -1 at the end of the text.
  int Get();
  // Reads the rest of the current line, keeping at most `keep` bytes and
  // passing over the others; takes the line end (CR and an LF after it, or
  // an LF alone).
  std::string ReadLine(std::size_t keep);

  int PendingIoError() const;
  int TakeIoError();
  void SetIoError(int code);
  void Close();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A number read from a text file: control characters and blanks are passed
// over, the next run of characters above code 32 (at most 32 for an integer,
// 64 for a real) must be a number; 0 at the end of the text, 0 and pending
// error 106 for a malformed one.
std::int32_t ReadInteger(TextFileReader& file);
Real ReadReal(TextFileReader& file);

class TextFileWriter {
 public:
  // Either way only a regular file or a new name is written; anything else
  // fails at the opening with kIoAccessDenied.
  enum class Mode {
    Replace,  // create or truncate the file and write into it
    // For data files and reports: the text takes the place of the file only
    // on a successful Close, through a temporary file beside it renamed over
    // it. A symbolic link is followed and its target replaced, but in a
    // folder that others may write only a link of the user's own or of the
    // folder's owner (files/file_names.h); another is refused. Owner, group
    // and permission bits are kept; a file whose permission bits allow no
    // writing, or that the user may not write, is refused (even to the
    // superuser). A file with other hard links, or whose owner cannot be
    // kept, is written over in place after a visible backup copy
    // "<name>~" beside it (files/in_place_backup.h), which is removed once
    // the new text is on the disk and written back after a failure, or at
    // the next load or write when the writing process was killed.
    // Temporary files no longer in use are removed from the folder first.
    ReplaceSafely,
  };
  // A new file that a safe replacement creates gets `newFileBits` when
  // given, else the bits any new file gets.
  TextFileWriter(std::string_view fileName, Mode mode = Mode::Replace,
                 std::optional<unsigned> newFileBits = std::nullopt);
  // Closes the file; an unfinished safe replacement is discarded.
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  bool IsOpen() const;
  void Write(std::string_view text);
  void Write(char byte);
  void EndLine();  // CR LF
  // Writes a whole block straight to the file, after what the buffer holds:
  // for a writer that fills its own blocks. False while an error is pending.
  bool WriteBlock(std::string_view block);
  // Flushes and closes; false, with the pending error set, when the file
  // could not be created, written or closed. A safe replacement then leaves
  // the old file as it was and nothing else behind.
  bool Close();
  // Puts what was written on the disk (a safe replacement's new text, not
  // yet in the old one's place), so that Close then has little left to do;
  // false, with the pending error set, when that failed.
  bool Sync();

  int PendingIoError() const;
  int TakeIoError();
  // The system's error number of the first failure (errno), 0 when there
  // was none or it came from no system call.
  int SystemError() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
