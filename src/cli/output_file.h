// Where a result goes: standard output for "-", else the named file,
// replaced safely (the old file stays as it was until the whole result is
// written, and after any failure). Only a regular file or a new name is
// written: a folder or a device is refused. Standard output gets the bytes
// made safe when it is a terminal (cli/standard_streams.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/file_name.h"
#include "cli/standard_streams.h"
#include "failure/failure.h"
#include "files/text_file.h"

class OutputFile {
 public:
  explicit OutputFile(const FileName& target);

  // Why the result cannot go under the name (cli/file_name.h), if so.
  const Failure& Refused() const { return refused_; }
  void Write(std::string_view bytes);
  // Standard output that is a terminal.
  bool ToTerminal() const { return standardOutput_ && terminal_.ToTerminal(); }
  // Ends the result: the file takes its name, standard output is flushed.
  // The write failure texts when a write, the flush or the rename failed;
  // what went out on standard output before then stays there.
  Failure Finish();

 private:
  std::string name_;  // code page 866
  bool standardOutput_ = false;
  StandardOutput terminal_;
  Failure refused_;
  std::optional<TextFileWriter> file_;
};

// How a file is carried over into an output.
enum class Conversion {
  Bytes,        // as it is
  Utf8Lines,    // a text file of the program in UTF-8: each line ended by LF
  ProgramText,  // a text file of the program: as it is, but on a terminal as Utf8Lines, since
                // code page 866 bytes such as 0x9B (Ы) are controls to a terminal
};

// Writes the file (a code page 866 name) into `output`; the open failure
// texts when it cannot be read. Finishing the output is the caller's.
Failure CopyInto(OutputFile& output, std::string_view fileName, Conversion conversion);
