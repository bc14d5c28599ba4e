#include "cli/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "formats/utf8_blocks.h"
#include "text/cp866.h"

namespace {

constexpr std::size_t kCopyBufferSize = 64 * 1024;

// The blocks of a copy, written into the output.
class OutputBlocks : public BlockDestination {
 public:
  explicit OutputBlocks(OutputFile& output) : output_(output) {}
  bool WriteBlock(std::string_view block) override {
    output_.Write(block);
    return true;
  }

 private:
  OutputFile& output_;
};

Failure CopyBlocks(BlockDestination& output, std::string_view fileName) {
  const int descriptor = ::open(Cp866ToUtf8(fileName).c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return Fault{FaultKind::OpenFile, std::string(fileName)};
  const auto buffer = std::make_unique_for_overwrite<char[]>(kCopyBufferSize);
  ssize_t count;
  while ((count = ::read(descriptor, buffer.get(), kCopyBufferSize)) != 0) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    output.WriteBlock({buffer.get(), static_cast<std::size_t>(count)});
  }
  ::close(descriptor);
  if (count < 0) return Fault{FaultKind::OpenFile, std::string(fileName)};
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
    terminal_.Write(bytes);
  } else if (file_) {
    file_->Write(bytes);
  }
}

Failure OutputFile::Finish() {
  if (refused_) return refused_;
  const bool written = standardOutput_ ? terminal_.Finish() : file_->Close();
  if (written) return std::nullopt;
  return Fault{FaultKind::WriteFile, std::string(name_)};
}

Failure CopyInto(OutputFile& output, std::string_view fileName, Conversion conversion) {
  OutputBlocks blocks(output);
  switch (conversion) {
    case Conversion::Bytes:
      return CopyBlocks(blocks, fileName);
    case Conversion::ProgramText:
      if (!output.ToTerminal()) return CopyBlocks(blocks, fileName);
      [[fallthrough]];
    case Conversion::Utf8Lines: {
      Utf8Blocks utf8(blocks);
      Failure failure = CopyBlocks(utf8, fileName);
      utf8.Finish();
      return failure;
    }
  }
  return std::nullopt;
}
