#include "files/in_place_backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <string_view>

#include "files/file_copy.h"
#include "files/temporary_file.h"

namespace {

constexpr std::size_t kLongestNote = 4096;

// The notes of this process's in-place writes under way (their names are
// unique in every folder), which no look for an unfinished write touches.
class WritesUnderWay {
 public:
  static void Add(const std::string& note) {
    const std::lock_guard<std::mutex> lock(Mutex());
    Notes().insert(note);
  }
  static void Remove(const std::string& note) {
    const std::lock_guard<std::mutex> lock(Mutex());
    Notes().erase(note);
  }
  static bool Has(const std::string& note) {
    const std::lock_guard<std::mutex> lock(Mutex());
    return Notes().contains(note);
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::set<std::string>& Notes() {
    static std::set<std::string> notes;
    return notes;
  }
};

// Whether a note, with its backup, may be trusted: the user's own or the
// file owner's. Anyone else who may write the folder could plant a note
// that leads another's text into the file.
bool Trusted(const struct stat& note, const struct stat& file) {
  return note.st_uid == ::geteuid() || note.st_uid == file.st_uid;
}

// Whether the writer of the note may still be writing.
bool UnderWay(const std::string& note, const struct stat& status) {
  if (MadeByThisProcess(note)) return WritesUnderWay::Has(note);
  return MayBeInUse(note, status);
}

// "<device> <inode>\n<backup name>": the file a note belongs to.
std::string NoteText(const struct stat& file, const std::string& backup) {
  return std::to_string(file.st_dev) + " " + std::to_string(file.st_ino) + "\n" + backup;
}

// Whether the note `note` is of the file `file`; `backup` gets its backup's name.
bool NoteIsOf(int folder, const char* note, const struct stat& file, std::string& backup) {
  const int descriptor = ::openat(folder, note, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  char text[kLongestNote];
  const ssize_t length = ::pread(descriptor, text, sizeof text, 0);
  ::close(descriptor);
  if (length <= 0) return false;
  const std::string_view whole(text, static_cast<std::size_t>(length));
  const std::string_view heading = whole.substr(0, whole.find('\n'));
  const std::string expected = NoteText(file, "");
  if (heading.size() + 1 != expected.size() || !whole.starts_with(expected)) return false;
  backup = whole.substr(expected.size());
  return !backup.empty() && backup.find('/') == std::string::npos;
}

bool CloseSynced(int descriptor, bool written) {
  written = written && ::fsync(descriptor) == 0;
  const int error = errno;
  if (::close(descriptor) != 0) return false;
  errno = error;
  return written;
}

// Writes the note whole under a temporary name first, so that a note is
// never found half written; `note` gets its name, or false with errno set.
bool WriteNote(int folder, const std::string& text, std::string& note) {
  std::string written;
  const int descriptor = CreateTemporaryFile(folder, kTemporaryExtension, false, written);
  if (descriptor < 0) return false;
  note = written.substr(0, written.size() - kTemporaryExtension.size()) +
         std::string(kWritingNoteExtension);
  if (CloseSynced(descriptor, WriteAllBytes(descriptor, text.data(), text.size())) &&
      ::renameat(folder, written.c_str(), folder, note.c_str()) == 0)
    return true;
  const int error = errno;
  ::unlinkat(folder, written.c_str(), 0);
  note.clear();
  errno = error;
  return false;
}

// The backup's copy: the old text with the old bits, as far as the group
// can be kept (readers of another group get nothing).
bool CopyToBackup(int folder, const std::string& name, const struct stat& old, std::string& copy) {
  const int from = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (from < 0) return false;
  const int to = CreateTemporaryFile(folder, kTemporaryExtension, true, copy);
  if (to < 0) {
    const int error = errno;
    ::close(from);
    errno = error;
    return false;
  }
  mode_t bits = old.st_mode & 0666;
  if (::fchown(to, static_cast<uid_t>(-1), old.st_gid) != 0) bits &= ~mode_t{070};
  bool copied = CopyFileBytes(from, to) && ::fchmod(to, bits) == 0;
  copied = CloseSynced(to, copied);
  const int error = errno;
  ::close(from);
  if (!copied) {
    ::unlinkat(folder, copy.c_str(), 0);
    errno = error;
  }
  return copied;
}

// Writes the backup, a regular file of `owner`, over the file again.
bool CopyBack(int folder, const std::string& name, const struct stat& file,
              const std::string& backup, uid_t owner) {
  const int from = ::openat(folder, backup.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (from < 0) return false;
  struct stat status {};
  const int to = ::fstat(from, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == owner
                     ? OpenInPlace(folder, name, file)
                     : -1;
  bool restored = to >= 0 && ::ftruncate(to, 0) == 0 && CopyFileBytes(from, to);
  if (to >= 0) restored = CloseSynced(to, restored);
  ::close(from);
  return restored;
}

}  // namespace

int OpenInPlace(int folder, const std::string& name, const struct stat& old) {
  const int descriptor =
      ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat now {};
  if (::fstat(descriptor, &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != old.st_dev ||
      now.st_ino != old.st_ino) {
    ::close(descriptor);
    errno = EACCES;
    return -1;
  }
  return descriptor;
}

void SyncFolder(int folder) { ::fsync(folder); }

bool MakeInPlaceBackup(int folder, const std::string& name, const struct stat& old,
                       InPlaceBackup& backup) {
  std::string copy;
  if (!CopyToBackup(folder, name, old, copy)) return false;
  backup.Backup = name + "~";
  // A rename, so that anything planted under the backup's name is replaced, not followed.
  if (::renameat(folder, copy.c_str(), folder, backup.Backup.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder, copy.c_str(), 0);
    backup = {};
    errno = error;
    return false;
  }
  if (!WriteNote(folder, NoteText(old, backup.Backup), backup.Note)) {
    const int error = errno;
    RemoveInPlaceBackup(folder, backup);
    errno = error;
    return false;
  }
  WritesUnderWay::Add(backup.Note);
  SyncFolder(folder);
  return true;
}

bool WriteBackupBack(int folder, const std::string& name, const struct stat& old,
                     const InPlaceBackup& backup) {
  return CopyBack(folder, name, old, backup.Backup, ::geteuid());
}

void RemoveInPlaceBackup(int folder, InPlaceBackup& backup) {
  if (!backup.Note.empty()) {
    WritesUnderWay::Remove(backup.Note);
    ::unlinkat(folder, backup.Note.c_str(), 0);
    SyncFolder(folder);
  }
  if (!backup.Backup.empty()) ::unlinkat(folder, backup.Backup.c_str(), 0);
  backup = {};
}

void LeaveInPlaceBackup(InPlaceBackup& backup) {
  WritesUnderWay::Remove(backup.Note);
  backup = {};
}

UnfinishedWrite RestoreUnfinishedWriteIn(int folder, const std::string& name,
                                         const struct stat& file, std::string& backup) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return UnfinishedWrite::None;
  DIR* const entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return UnfinishedWrite::None;
  }
  UnfinishedWrite found = UnfinishedWrite::None;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string note = entry->d_name;
    if (!note.ends_with(kWritingNoteExtension)) continue;
    struct stat status {};
    if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) || !Trusted(status, file) || UnderWay(note, status) ||
        !NoteIsOf(folder, entry->d_name, file, backup))
      continue;
    InPlaceBackup unfinished{backup, note};
    struct stat copy {};
    if (::fstatat(folder, backup.c_str(), &copy, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
      unfinished.Backup.clear();  // removed by hand: nothing to put back
      RemoveInPlaceBackup(folder, unfinished);
      continue;
    }
    if (CopyBack(folder, name, file, backup, status.st_uid)) {
      RemoveInPlaceBackup(folder, unfinished);
      found = UnfinishedWrite::Restored;
    } else {
      found = UnfinishedWrite::NotRestored;
    }
    break;
  }
  ::closedir(entries);
  return found;
}
