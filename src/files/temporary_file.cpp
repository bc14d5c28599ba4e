#include "files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace {

constexpr std::string_view kPrefix = ".batchplan-";
constexpr std::string_view kTemporaryExtension = ".tmp";
constexpr int kNameTries = 100;

// Takes a run of decimal digits from the front of `text`; false when there is none.
bool TakeNumber(std::string_view& text, long& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data() || number < 0) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// The process id in a name of the ".tmp" pattern, or 0 for any other name.
pid_t OwnerOf(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kTemporaryExtension)) return 0;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kTemporaryExtension.size());
  long pid = 0;
  long number = 0;
  if (!TakeNumber(name, pid) || !name.starts_with('-')) return 0;
  name.remove_prefix(1);
  if (!TakeNumber(name, number) || !name.empty()) return 0;
  return static_cast<pid_t>(pid);
}

bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

int CreateTemporaryFile(const std::string& folder, std::string_view extension, bool isPrivate,
                        std::string& name) {
  static unsigned counter = 0;
  const std::string stem = folder + "/" + std::string(kPrefix) + std::to_string(::getpid()) + "-";
  int descriptor = -1;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    name = stem + std::to_string(counter++) + std::string(extension);
    descriptor =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, isPrivate ? 0600 : 0666);
    if (descriptor >= 0 || errno != EEXIST) break;
  }
  return descriptor;
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  DIR* const entries = ::opendir(folder.c_str());
  if (entries == nullptr) return;
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(entries)) {
    const pid_t owner = OwnerOf(entry->d_name);
    if (owner <= 0 || owner == self || Running(owner)) continue;
    struct stat status {};
    if (::fstatat(::dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode))
      ::unlinkat(::dirfd(entries), entry->d_name, 0);
  }
  ::closedir(entries);
}
