#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "plant/cp866.h"
#include "plant/io_error_code.h"
#include "plant/text_file.h"

namespace {

constexpr std::size_t kWriteBufferSize = 1024 * 1024;
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kTemporaryNameTries = 100;

// The folder part of a path, for a temporary file beside it.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes a rename durable; a folder that cannot be opened or synced leaves
// the rename as the file system keeps it.
void SyncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

struct TextFileWriter::State {
  Mode WriteMode = Mode::Replace;
  std::string Name;           // UTF-8, the file that the text ends up in
  std::string TemporaryName;  // UTF-8, the file written during a safe replacement
  int Descriptor = -1;
  std::unique_ptr<char[]> Buffer;
  std::size_t Used = 0;
  int PendingError = 0;
  // Some text did not reach the file (a failed or a skipped write); a safe
  // replacement then never takes the old file's place, even after the
  // pending error was taken.
  bool TextLost = false;

  void Fail(int code) {
    if (PendingError == 0) PendingError = code;
    TextLost = true;
  }

  // Creates the file written into; a temporary one beside the named file
  // for a safe replacement, with the permission bits that a new file gets.
  void Create() {
    if (WriteMode == Mode::Replace) {
      Descriptor = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (Descriptor < 0) Fail(IoErrorCode(errno, kIoWriteFault));
      return;
    }
    const std::string stem = FolderOf(Name) + "/.batchplan-" + std::to_string(::getpid()) + "-";
    static unsigned counter = 0;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
      TemporaryName = stem + std::to_string(counter++) + ".tmp";
      Descriptor = ::open(TemporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (Descriptor >= 0 || errno != EEXIST) break;
    }
    if (Descriptor < 0) {
      Fail(IoErrorCode(errno, kIoWriteFault));
      TemporaryName.clear();
    }
  }

  void WriteOut(const char* bytes, std::size_t count) {
    while (count > 0 && PendingError == 0) {
      const ssize_t written = ::write(Descriptor, bytes, count);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        Fail(written < 0 ? IoErrorCode(errno, kIoWriteFault) : kIoWriteFault);
        return;
      }
      bytes += written;
      count -= static_cast<std::size_t>(written);
    }
  }

  // Whether `count` more bytes go into the buffer as they are.
  bool Takes(std::size_t count) const {
    return PendingError == 0 && Descriptor >= 0 && Used + count <= kWriteBufferSize;
  }

  void Flush() {
    if (Used > 0 && Descriptor >= 0) WriteOut(Buffer.get(), Used);
    Used = 0;
  }

  // Gives the new file the permission bits of the one it replaces.
  void KeepPermissions() {
    struct stat old;
    if (::stat(Name.c_str(), &old) != 0) return;  // nothing to replace
    if (::fchmod(Descriptor, old.st_mode & 07777) != 0) Fail(IoErrorCode(errno, kIoWriteFault));
  }

  void Discard() {
    if (Descriptor >= 0) ::close(Descriptor);
    Descriptor = -1;
    if (!TemporaryName.empty()) ::unlink(TemporaryName.c_str());
    TemporaryName.clear();
  }
};

TextFileWriter::TextFileWriter(std::string_view fileName, Mode mode)
    : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.WriteMode = mode;
  state.Name = Cp866ToUtf8(fileName);
  if (state.Name.empty() || state.Name.find('\0') != std::string::npos) {
    state.Fail(kIoPathNotFound);
    return;
  }
  state.Create();
  if (state.Descriptor >= 0)
    state.Buffer = std::make_unique_for_overwrite<char[]>(kWriteBufferSize);
}

TextFileWriter::~TextFileWriter() {
  if (state_->WriteMode == Mode::ReplaceSafely)
    state_->Discard();
  else
    Close();
}

bool TextFileWriter::IsOpen() const { return state_->Descriptor >= 0; }

void TextFileWriter::Write(std::string_view text) {
  State& state = *state_;
  if (state.PendingError != 0 || state.Descriptor < 0) {
    state.TextLost = true;
    return;
  }
  if (state.Used + text.size() > kWriteBufferSize) {
    state.Flush();
    if (text.size() >= kWriteBufferSize) {
      state.WriteOut(text.data(), text.size());
      return;
    }
  }
  std::memcpy(state.Buffer.get() + state.Used, text.data(), text.size());
  state.Used += text.size();
}

void TextFileWriter::WriteBlock(std::string_view block) {
  State& state = *state_;
  if (state.PendingError != 0 || state.Descriptor < 0) {
    state.TextLost = true;
    return;
  }
  state.Flush();
  state.WriteOut(block.data(), block.size());
}

void TextFileWriter::Write(char byte) { Write(std::string_view(&byte, 1)); }

void TextFileWriter::EndLine() { Write(kLineEnd); }

void TextFileWriter::WriteLine(std::string_view text) {
  State& state = *state_;
  // A report writes millions of lines: the usual one goes in as one piece.
  if (state.Takes(text.size() + kLineEnd.size())) {
    char* const out = state.Buffer.get() + state.Used;
    std::memcpy(out, text.data(), text.size());
    std::memcpy(out + text.size(), kLineEnd.data(), kLineEnd.size());
    state.Used += text.size() + kLineEnd.size();
    return;
  }
  Write(text);
  EndLine();
}

bool TextFileWriter::Close() {
  State& state = *state_;
  if (state.TextLost) state.Fail(kIoWriteFault);
  if (state.Descriptor < 0) return state.PendingError == 0;
  state.Flush();
  const bool safely = state.WriteMode == Mode::ReplaceSafely;
  if (safely && state.PendingError == 0) {
    state.KeepPermissions();
    if (state.PendingError == 0 && ::fsync(state.Descriptor) != 0)
      state.Fail(IoErrorCode(errno, kIoWriteFault));
  }
  if (::close(state.Descriptor) != 0) state.Fail(IoErrorCode(errno, kIoWriteFault));
  state.Descriptor = -1;
  if (safely) {
    if (state.PendingError == 0 && ::rename(state.TemporaryName.c_str(), state.Name.c_str()) != 0)
      state.Fail(IoErrorCode(errno, kIoWriteFault));
    if (state.PendingError == 0) {
      state.TemporaryName.clear();
      SyncFolder(FolderOf(state.Name));
    } else {
      state.Discard();
    }
  }
  return state.PendingError == 0;
}

int TextFileWriter::PendingIoError() const { return state_->PendingError; }

int TextFileWriter::TakeIoError() {
  const int code = state_->PendingError;
  state_->PendingError = 0;
  return code;
}
