#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "files/file_copy.h"
#include "files/file_names.h"
#include "files/io_error_code.h"
#include "files/temporary_file.h"
#include "files/text_file.h"
#include "text/cp866.h"

namespace {

constexpr std::size_t kWriteBufferSize = 1024 * 1024;
constexpr std::string_view kLineEnd = "\r\n";
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Makes a rename durable; a folder that cannot be opened or synced leaves
// the rename as the file system keeps it.
void SyncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// Opens a file for writing without waiting on a FIFO, refusing anything
// but a regular file; -1 with `error` set to the pending error code.
int OpenRegularForWriting(const std::string& name, int flags, int& error) {
  const int descriptor =
      ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666);
  if (descriptor < 0) {
    error = IoErrorCode(errno, kIoWriteFault);
    return -1;
  }
  struct stat entry {};
  if (::fstat(descriptor, &entry) != 0 || !S_ISREG(entry.st_mode)) {
    ::close(descriptor);
    error = kIoAccessDenied;
    return -1;
  }
  return descriptor;
}

}  // namespace

struct TextFileWriter::State {
  Mode WriteMode = Mode::Replace;
  std::string Name;           // UTF-8, as given
  std::string Target;         // UTF-8, the file the text ends up in: links followed
  std::string TemporaryName;  // the new text of a safe replacement until it takes Target's place
  std::string BackupName;     // the old text of a file written over in place
  bool Replacing = false;     // Target exists; Old holds its status
  struct stat Old {};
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
  void FailWith(int systemError) { Fail(IoErrorCode(systemError, kIoWriteFault)); }

  void Create() {
    if (WriteMode == Mode::Replace) {
      Target = Name;
      int error = 0;
      Descriptor = OpenRegularForWriting(Target, O_CREAT, error);
      if (Descriptor < 0)
        Fail(error);
      else if (::ftruncate(Descriptor, 0) != 0)
        FailWith(errno);
      return;
    }
    CreateSafely();
  }

  // A safe replacement writes a temporary file beside the file the name
  // leads to, so that a link stays a link and its target gets the text. A
  // file with other hard links, or whose owner the new file cannot get, is
  // written over in place after a backup copy, so that it stays the same file.
  void CreateSafely() {
    Target = FollowLinks(Name);
    const std::string folder = FolderOf(Target);
    RemoveStaleTemporaryFiles(folder);
    if (!MayReplace()) return;
    if (Replacing && Old.st_nlink > 1) return StartInPlace(folder);
    Descriptor = CreateTemporaryFile(folder, ".tmp", Replacing, TemporaryName);
    if (Descriptor < 0) {
      FailWith(errno);
      TemporaryName.clear();
      return;
    }
    if (Replacing && !KeepOwner()) {
      Discard();
      StartInPlace(folder);
    }
  }

  // Whether the text may take Target's place: a new name, or a regular file
  // that its permission bits and the user allow to be written. A file made
  // read-only is refused also to the superuser, whom the system lets write it.
  bool MayReplace() {
    if (::stat(Target.c_str(), &Old) != 0) {
      if (errno == ENOENT) return true;  // a new file, or a missing folder that fails below
      FailWith(errno);
      return false;
    }
    Replacing = true;
    if (!S_ISREG(Old.st_mode) || (Old.st_mode & kWriteBits) == 0 ||
        ::faccessat(AT_FDCWD, Target.c_str(), W_OK, AT_EACCESS) != 0) {
      Fail(kIoAccessDenied);
      return false;
    }
    return true;
  }

  // Gives the temporary file the owner and group of the old one; false when
  // the user may not.
  bool KeepOwner() {
    struct stat created {};
    if (::fstat(Descriptor, &created) != 0) return false;
    if (created.st_uid == Old.st_uid && created.st_gid == Old.st_gid) return true;
    return ::fchown(Descriptor, Old.st_uid, Old.st_gid) == 0;
  }

  void StartInPlace(const std::string& folder) {
    const int old = ::open(Target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (old < 0) return FailWith(errno);
    const int backup = CreateTemporaryFile(folder, ".bak", true, BackupName);
    bool copied = backup >= 0 && CopyFileBytes(old, backup) && ::fsync(backup) == 0;
    const int copyError = errno;
    if (backup >= 0 && ::close(backup) != 0) copied = false;
    ::close(old);
    if (!copied) {
      if (backup >= 0) ::unlink(BackupName.c_str());
      BackupName.clear();
      return FailWith(copyError);
    }
    int error = 0;
    Descriptor = OpenRegularForWriting(Target, O_TRUNC, error);
    if (Descriptor < 0) {
      Fail(error);
      RemoveBackup();
    }
  }

  void WriteOut(const char* bytes, std::size_t count) {
    if (PendingError == 0 && !WriteAllBytes(Descriptor, bytes, count)) FailWith(errno);
  }

  // Whether `count` more bytes go into the buffer as they are.
  bool Takes(std::size_t count) const {
    return PendingError == 0 && Descriptor >= 0 && Used + count <= kWriteBufferSize;
  }

  void Flush() {
    if (Used > 0 && Descriptor >= 0) WriteOut(Buffer.get(), Used);
    Used = 0;
  }

  // Brings the safe replacement to its end once the text is written: on the
  // disk, then in Target's place; any failure puts the old text back.
  void Finish() {
    const bool inPlace = !BackupName.empty();
    if (PendingError == 0 && Replacing && !inPlace &&
        ::fchmod(Descriptor, Old.st_mode & 07777) != 0)
      FailWith(errno);
    if (PendingError == 0 && ::fsync(Descriptor) != 0) FailWith(errno);
    if (::close(Descriptor) != 0) FailWith(errno);
    Descriptor = -1;
    if (PendingError == 0 && !inPlace && ::rename(TemporaryName.c_str(), Target.c_str()) != 0)
      FailWith(errno);
    if (PendingError != 0) return Discard();
    TemporaryName.clear();
    if (inPlace)
      RemoveBackup();
    else
      SyncFolder(FolderOf(Target));
  }

  // Gives up an unfinished safe replacement: the old text stays or comes back.
  void Discard() {
    if (Descriptor >= 0) ::close(Descriptor);
    Descriptor = -1;
    if (!TemporaryName.empty()) ::unlink(TemporaryName.c_str());
    TemporaryName.clear();
    if (!BackupName.empty() && RestoreBackup()) RemoveBackup();
  }

  // Writes the backup's text over Target again; false leaves the backup,
  // the one whole copy of the old text, where it is.
  bool RestoreBackup() {
    const int backup = ::open(BackupName.c_str(), O_RDONLY | O_CLOEXEC);
    if (backup < 0) return false;
    int error = 0;
    const int target = OpenRegularForWriting(Target, O_TRUNC, error);
    bool restored = target >= 0 && CopyFileBytes(backup, target) && ::fsync(target) == 0;
    if (target >= 0 && ::close(target) != 0) restored = false;
    ::close(backup);
    return restored;
  }

  void RemoveBackup() {
    ::unlink(BackupName.c_str());
    BackupName.clear();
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

bool TextFileWriter::WriteBlock(std::string_view block) {
  State& state = *state_;
  if (state.PendingError != 0 || state.Descriptor < 0) {
    state.TextLost = true;
    return false;
  }
  state.Flush();
  state.WriteOut(block.data(), block.size());
  return state.PendingError == 0;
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
  if (state.WriteMode == Mode::ReplaceSafely) {
    state.Finish();
  } else {
    if (::close(state.Descriptor) != 0) state.FailWith(errno);
    state.Descriptor = -1;
  }
  return state.PendingError == 0;
}

int TextFileWriter::PendingIoError() const { return state_->PendingError; }

int TextFileWriter::TakeIoError() {
  const int code = state_->PendingError;
  state_->PendingError = 0;
  return code;
}
