// Where a result goes: standard output for "-", written as the result is
// made (made safe when it is a terminal, cli/standard_streams.h); else the
// named file, made aside beside it (the careful save's temporary file) and
// put in its place only by a Finish after a complete result, so that a
// failure or an end signal half way leaves the old file as it was. Only a
// regular file or a new name is written: a folder or a device is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/end_signals.h"
#include "cli/file_name.h"
#include "cli/standard_streams.h"
#include "failure/failure.h"
#include "files/text_file.h"
#include "report/block_destination.h"

class OutputFile : public BlockDestination {
 public:
  explicit OutputFile(const FileName& target);
  // Without a Finish the file is discarded; standard output gets what was
  // written to it so far.
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Small pieces, gathered into large writes.
  void Write(std::string_view bytes);
  // A whole block, written at once after what Write gathered; false once a
  // write has failed.
  bool WriteBlock(std::string_view block) override;
  // Only a regular file (or a disk) may make a write wait; standard output
  // that is a pipe, a terminal or /dev/null takes each block at once.
  bool MayWait() const override { return mayWait_; }
  // Standard output that is a terminal.
  bool ToTerminal() const { return standardOutput_ && terminal_.ToTerminal(); }

  // Nothing while every write has succeeded, else the write failure.
  Failure WriteFailure() const;
  // Ends a complete result: standard output flushed, the file put in its
  // place. The write failure (with the system's reason, when known) when
  // anything failed or an end signal came.
  Failure Finish();
  // The name of the target for messages, code page 866 ("стандартный вывод" for "-").
  const std::string& Name() const { return target_.Cp866; }
  // Why the last write failed (an errno value), 0 when unknown.
  int SystemError() const { return systemError_; }

 private:
  bool Flush();
  bool WriteOut(std::string_view bytes);
  bool WriteToStandardOutput(std::string_view bytes);

  // First, so that it goes last: a signal held back ends the program only
  // once the file has been discarded.
  std::optional<EndSignals::Deferral> deferral_;
  FileName target_;
  bool standardOutput_ = false;
  bool mayWait_ = true;
  StandardOutput terminal_;
  bool failed_ = false;
  int systemError_ = 0;
  std::string buffer_;
  std::optional<TextFileWriter> file_;
};

// How a text is carried over into an output.
enum class Conversion {
  Bytes,        // as it is
  Utf8Lines,    // a text file of the program in UTF-8: each line ended by LF
  ProgramText,  // a text file of the program: as it is, but on a terminal as Utf8Lines, since
                // code page 866 bytes such as 0x9B (Ы) are controls to a terminal
};

// Writes the input read from the start into `output` by `conversion`; the
// open failure texts when it cannot be read. Finishing is the caller's.
struct InputFile;
Failure CopyInto(OutputFile& output, const InputFile& input, Conversion conversion);
// Writes `bytes` into `output` by `conversion`.
void WriteConverted(OutputFile& output, std::string_view bytes, Conversion conversion);
// Writes `bytes` as the whole result under `target` by `conversion`; the
// exit status, with the write failure reported.
int WriteResult(const FileName& target, std::string_view bytes,
                Conversion conversion = Conversion::Bytes);
