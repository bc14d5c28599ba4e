#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/input_file.h"
#include "cli/system_reason.h"
#include "formats/utf8_blocks.h"
#include "text/cp866.h"

namespace {

// Small writes are gathered up to this before they go out.
constexpr std::size_t kGatherSize = 256 * 1024;
constexpr std::size_t kCopyPiece = 256 * 1024;

// Reads a regular file by its name into `destination`; the errno of a
// failed open or read, else 0.
int CopyFile(const std::string& utf8Name, BlockDestination& destination) {
  const int descriptor = ::open(utf8Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const auto buffer = std::make_unique_for_overwrite<char[]>(kCopyPiece);
  int error = 0;
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer.get(), kCopyPiece);
    if (count < 0 && errno == EINTR && !EndSignals::Received()) continue;
    if (count < 0) error = errno;
    if (count <= 0) break;
    if (!destination.WriteBlock({buffer.get(), static_cast<std::size_t>(count)})) break;
  }
  ::close(descriptor);
  return error;
}
// A pipe on standard output is made to hold this much, if the system lets
// it, so that a block goes in at once: the program and its reader then
// seldom wait on each other, which costs both of them time in the system.
constexpr int kPipeSize = 1024 * 1024;

// Readies standard output for blocks; whether a write to it may wait on a
// disk (a regular file or a block device), where a pipe, a socket or a
// character device takes a block at once.
bool PrepareStandardOutput() {
  struct stat output {};
  if (::fstat(STDOUT_FILENO, &output) != 0) return true;
  if (S_ISFIFO(output.st_mode)) {
    const int size = ::fcntl(STDOUT_FILENO, F_GETPIPE_SZ);
    if (size >= 0 && size < kPipeSize) ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, kPipeSize);
  }
  return S_ISREG(output.st_mode) || S_ISBLK(output.st_mode);
}

}  // namespace

OutputFile::OutputFile(const FileName& target) : target_(target) {
  standardOutput_ = target.IsStandardStream();
  if (standardOutput_) {
    target_ = FileName{"стандартный вывод", Cp866("стандартный вывод")};
    mayWait_ = PrepareStandardOutput();
    return;
  }
  deferral_.emplace();
  if (Failure refused = CheckWritable(target)) {
    failed_ = true;
    systemError_ = WriteFailureCause(target.Utf8);
    return;
  }
  file_.emplace(target.Cp866, TextFileWriter::Mode::ReplaceSafely);
  if (!file_->IsOpen()) {
    failed_ = true;
    systemError_ = WriteFailureCause(target.Utf8);
  }
}

OutputFile::~OutputFile() {
  if (standardOutput_ && Flush() && !failed_) WriteToStandardOutput(terminal_.ShownRest());
}

bool OutputFile::WriteToStandardOutput(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR && !EndSignals::Received()) continue;
    if (count <= 0) {
      failed_ = true;
      systemError_ = count < 0 ? errno : EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool OutputFile::WriteOut(std::string_view bytes) {
  if (failed_) return false;
  if (standardOutput_) return WriteToStandardOutput(terminal_.Shown(bytes));
  failed_ = !file_->WriteBlock(bytes);
  if (failed_) systemError_ = WriteFailureCause(target_.Utf8);
  return !failed_;
}

bool OutputFile::Flush() {
  const bool written = WriteOut(buffer_);
  buffer_.clear();
  return written;
}

void OutputFile::Write(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kGatherSize) Flush();
  if (bytes.size() >= kGatherSize) {
    WriteOut(bytes);
  } else {
    buffer_.append(bytes);
  }
}

bool OutputFile::WriteBlock(std::string_view block) {
  if (!buffer_.empty()) Flush();
  return WriteOut(block);
}

Failure OutputFile::WriteFailure() const {
  if (!failed_) return std::nullopt;
  return Fault{FaultKind::WriteFile, target_.Cp866};
}

Failure OutputFile::Finish() {
  Flush();
  if (standardOutput_ && !failed_) WriteToStandardOutput(terminal_.ShownRest());
  if (!failed_ && EndSignals::Received()) failed_ = true;
  if (!failed_ && file_ && !file_->Close()) {
    failed_ = true;
    systemError_ = WriteFailureCause(target_.Utf8);
  }
  return WriteFailure();
}

namespace {

// Where a text converted by `conversion` goes into `output`: the output, or
// `utf8` in front of it.
BlockDestination& Converted(OutputFile& output, Utf8Blocks& utf8, Conversion conversion) {
  const bool toUtf8 = conversion == Conversion::Utf8Lines ||
                      (conversion == Conversion::ProgramText && output.ToTerminal());
  if (toUtf8) return utf8;
  return output;
}

}  // namespace

Failure CopyInto(OutputFile& output, const InputFile& input, Conversion conversion) {
  Utf8Blocks utf8(output);
  BlockDestination& destination = Converted(output, utf8, conversion);
  int error = 0;
  if (input.Bytes) {
    destination.WriteBlock(*input.Bytes);
  } else {
    error = CopyFile(input.Name.Utf8, destination);
  }
  if (&destination == &utf8) utf8.Finish();
  if (error != 0) return Fault{FaultKind::OpenFile, input.Name.Cp866};
  return std::nullopt;
}

void WriteConverted(OutputFile& output, std::string_view bytes, Conversion conversion) {
  Utf8Blocks utf8(output);
  BlockDestination& destination = Converted(output, utf8, conversion);
  destination.WriteBlock(bytes);
  if (&destination == &utf8) utf8.Finish();
}

int WriteResult(const FileName& target, std::string_view bytes, Conversion conversion) {
  OutputFile output(target);
  WriteConverted(output, bytes, conversion);
  if (Failure failure = output.Finish()) return Complain("", *failure, output.SystemError());
  return kExitSuccess;
}
