#include "cli/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "text/cp866.h"

namespace {

constexpr std::size_t kCopyBufferSize = 64 * 1024;

Failure CopyBytes(OutputFile& output, std::string_view fileName) {
  const int descriptor = ::open(Cp866ToUtf8(fileName).c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return Fault{FaultKind::OpenFile, std::string(fileName)};
  const auto buffer = std::make_unique_for_overwrite<char[]>(kCopyBufferSize);
  ssize_t count;
  while ((count = ::read(descriptor, buffer.get(), kCopyBufferSize)) != 0) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    output.Write({buffer.get(), static_cast<std::size_t>(count)});
  }
  ::close(descriptor);
  if (count < 0) return Fault{FaultKind::OpenFile, std::string(fileName)};
  return std::nullopt;
}

Failure CopyUtf8Lines(OutputFile& output, std::string_view fileName) {
  TextFileReader file(fileName);
  // A line of any length goes out in pieces: what is held stays bounded.
  constexpr std::size_t kLinePiece = 64 * 1024;
  std::string piece;
  while (!file.AtEnd()) {
    bool ended = false;
    while (!ended) {
      piece.clear();
      ended = file.ReadLinePart(piece, kLinePiece);
      output.Write(Cp866ToUtf8(piece));
    }
    output.Write("\n");
  }
  if (file.PendingIoError() != 0) return Fault{FaultKind::OpenFile, std::string(fileName)};
  return std::nullopt;
}

}  // namespace

OutputFile::OutputFile(const FileName& target)
    : name_(target.Cp866), standardOutput_(target.IsStandardStream()) {
  if (standardOutput_) {
    name_ = Cp866("стандартный вывод");
    return;
  }
  refused_ = CheckWritable(target);
  if (!refused_) file_.emplace(name_, TextFileWriter::Mode::ReplaceSafely);
}

void OutputFile::Write(std::string_view bytes) {
  if (standardOutput_) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  } else if (file_) {
    file_->Write(bytes);
  }
}

Failure OutputFile::Finish() {
  if (refused_) return refused_;
  const bool written =
      standardOutput_ ? std::fflush(stdout) == 0 && std::ferror(stdout) == 0 : file_->Close();
  if (written) return std::nullopt;
  return Fault{FaultKind::WriteFile, std::string(name_)};
}

Failure CopyInto(OutputFile& output, std::string_view fileName, Conversion conversion) {
  return conversion == Conversion::Bytes ? CopyBytes(output, fileName)
                                         : CopyUtf8Lines(output, fileName);
}
