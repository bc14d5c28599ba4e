#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_copy.h"
#include "files/file_names.h"
#include "files/in_place_backup.h"
#include "files/io_error_code.h"
#include "files/temporary_file.h"
#include "files/text_file.h"
#include "text/cp866.h"

namespace {

constexpr std::size_t kWriteBufferSize = 1024 * 1024;
constexpr std::string_view kLineEnd = "\r\n";
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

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
  std::optional<mode_t> NewFileBits;
  std::string Name;  // UTF-8, as given
  // A safe replacement: the folder of the file the text ends up in (links
  // followed), open, and the file's name in it.
  int Folder = -1;
  std::string Leaf;
  std::string TemporaryName;  // the new text of a safe replacement until it takes Leaf's place
  InPlaceBackup Backup;       // the old text of a file written over in place
  bool Replacing = false;     // Leaf exists; Old holds its status
  struct stat Old {};
  int Descriptor = -1;
  std::unique_ptr<char[]> Buffer;
  std::size_t Used = 0;
  // The bytes written to the file; of them, those whose way to the disk was
  // started, and those that were on it, the last time it was looked at.
  std::uint64_t Written = 0;
  std::uint64_t Started = 0;
  std::uint64_t Settled = 0;
  int PendingError = 0;
  int FirstSystemError = 0;  // the system's error number of the first failure, if it had one
  // Some text did not reach the file (a failed or a skipped write); a safe
  // replacement then never takes the old file's place, even after the
  // pending error was taken.
  bool TextLost = false;
  bool Synced = false;  // on the disk with its bits; Finish only puts it in place

  ~State() {
    if (Folder >= 0) ::close(Folder);
  }

  // `systemError`: the system's error number behind the code, where one is known.
  void Fail(int code, int systemError = 0) {
    if (PendingError == 0) {
      PendingError = code;
      FirstSystemError = systemError;
    }
    TextLost = true;
  }
  void FailWith(int systemError) { Fail(IoErrorCode(systemError, kIoWriteFault), systemError); }

  void Create() {
    if (WriteMode == Mode::Replace) {
      int error = 0;
      Descriptor = OpenRegularForWriting(Name, O_CREAT, error);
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
    // errno then tells the system's reason of a failed look-up, if a call gave one.
    errno = 0;
    const ResolvedPath place = ResolveLinks(Name);
    if (place.Error != 0) return Fail(place.Error, errno);
    int error = 0;
    errno = 0;
    Folder = OpenResolvedFolder(place, error);
    if (Folder < 0) return Fail(error, errno);
    Leaf = place.Leaf;
    RemoveStaleTemporaryFiles(Folder);
    if (!MayReplace()) return;
    if (Replacing && Old.st_nlink > 1) return StartInPlace();
    const bool isPrivate = Replacing || NewFileBits.has_value();
    Descriptor = CreateTemporaryFile(Folder, kTemporaryExtension, isPrivate, TemporaryName);
    if (Descriptor < 0) {
      FailWith(errno);
      TemporaryName.clear();
      return;
    }
    if (Replacing && !KeepOwner()) {
      Discard();
      StartInPlace();
    }
  }

  // Whether the text may take Leaf's place: a new name, or a regular file
  // that its permission bits and the user allow to be written. A file made
  // read-only is refused also to the superuser, whom the system lets write it.
  bool MayReplace() {
    if (::fstatat(Folder, Leaf.c_str(), &Old, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return true;
      FailWith(errno);
      return false;
    }
    Replacing = true;
    if (!S_ISREG(Old.st_mode) || (Old.st_mode & kWriteBits) == 0 ||
        ::faccessat(Folder, Leaf.c_str(), W_OK, AT_EACCESS) != 0) {
      Fail(kIoAccessDenied, EACCES);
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

  // An earlier in-place write of the file that did not end is put right
  // first, so that its backup, the old text, is never written over.
  void StartInPlace() {
    std::string earlier;
    if (RestoreUnfinishedWriteIn(Folder, Leaf, Old, earlier) == UnfinishedWrite::NotRestored)
      return Fail(kIoAccessDenied);
    if (!MakeInPlaceBackup(Folder, Leaf, Old, Backup)) return FailWith(errno);
    Descriptor = OpenInPlace(Folder, Leaf, Old);
    if (Descriptor < 0 || ::ftruncate(Descriptor, 0) != 0) {
      FailWith(errno);
      if (Descriptor >= 0) ::close(Descriptor);
      Descriptor = -1;
      RemoveInPlaceBackup(Folder, Backup);
    }
  }

  void WriteOut(const char* bytes, std::size_t count) {
    if (PendingError != 0) return;
    if (!WriteAllBytes(Descriptor, bytes, count)) return FailWith(errno);
    Written += count;
    if (WriteMode == Mode::ReplaceSafely) WriteBehind();
  }

  // A safe replacement's text starts for the disk while the rest is still
  // being written, a stretch at a time, and the writing waits for what was
  // started more than a window before: the disk has many stretches to work
  // on at once, the sync at the end has little left to wait for, and the
  // pages waiting for the disk stay bounded. What these calls return does
  // not count: the sync at the end says whether the text reached the disk.
  void WriteBehind() {
    constexpr std::uint64_t kStretch = 8 * 1024 * 1024;
    constexpr std::uint64_t kWindow = 16 * kStretch;
    if (Written - Started < kStretch) return;
    ::sync_file_range(Descriptor, static_cast<off_t>(Started),
                      static_cast<off_t>(Written - Started), SYNC_FILE_RANGE_WRITE);
    Started = Written;
    if (Started - Settled <= kWindow) return;
    const std::uint64_t settling = Started - kWindow;
    ::sync_file_range(
        Descriptor, static_cast<off_t>(Settled), static_cast<off_t>(settling - Settled),
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    Settled = settling;
  }

  void Flush() {
    if (Used > 0 && Descriptor >= 0) WriteOut(Buffer.get(), Used);
    Used = 0;
  }

  // The bits the new file gets: the old file's, those asked for a new one,
  // or (nothing to do) those any new file gets.
  std::optional<mode_t> Bits() const {
    if (Replacing) return Old.st_mode & 07777;
    return NewFileBits;
  }

  // Puts the text written so far on the disk; a safe replacement's new file
  // gets its bits first.
  void SyncToDisk() {
    Flush();
    const bool inPlace = !Backup.Backup.empty();
    const std::optional<mode_t> bits = Bits();
    if (PendingError == 0 && WriteMode == Mode::ReplaceSafely && !inPlace && bits &&
        ::fchmod(Descriptor, *bits) != 0)
      FailWith(errno);
    if (PendingError == 0 && ::fsync(Descriptor) != 0) FailWith(errno);
    Synced = true;
  }

  // Brings the safe replacement to its end once the text is written: on the
  // disk, then in Leaf's place; any failure puts the old text back.
  void Finish() {
    const bool inPlace = !Backup.Backup.empty();
    if (!Synced) SyncToDisk();
    if (::close(Descriptor) != 0) FailWith(errno);
    Descriptor = -1;
    if (PendingError == 0 && !inPlace &&
        ::renameat(Folder, TemporaryName.c_str(), Folder, Leaf.c_str()) != 0)
      FailWith(errno);
    if (PendingError != 0) return Discard();
    TemporaryName.clear();
    if (inPlace)
      RemoveInPlaceBackup(Folder, Backup);
    else
      SyncFolder(Folder);
  }

  // Gives up an unfinished safe replacement: the old text stays or comes back.
  void Discard() {
    if (Descriptor >= 0) ::close(Descriptor);
    Descriptor = -1;
    if (!TemporaryName.empty()) ::unlinkat(Folder, TemporaryName.c_str(), 0);
    TemporaryName.clear();
    if (Backup.Backup.empty()) return;
    if (WriteBackupBack(Folder, Leaf, Old, Backup))
      RemoveInPlaceBackup(Folder, Backup);
    else
      LeaveInPlaceBackup(Backup);
  }
};

TextFileWriter::TextFileWriter(std::string_view fileName, Mode mode,
                               std::optional<unsigned> newFileBits)
    : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.WriteMode = mode;
  if (newFileBits) state.NewFileBits = static_cast<mode_t>(*newFileBits & 07777);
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

bool TextFileWriter::Sync() {
  State& state = *state_;
  if (state.Descriptor >= 0) state.SyncToDisk();
  return state.PendingError == 0;
}

int TextFileWriter::PendingIoError() const { return state_->PendingError; }

int TextFileWriter::SystemError() const { return state_->FirstSystemError; }

int TextFileWriter::TakeIoError() {
  const int code = state_->PendingError;
  state_->PendingError = 0;
  return code;
}
