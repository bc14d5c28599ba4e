/*
 * Creates hidden files whose names carry the writer's process id and machine, and later reads
 * those names back to judge whether the writer may still be at work. CreateTemporaryFile builds
 * the name that WriterOf takes apart, so the two must change together. MayBeInUse and
 * MadeByThisProcess compare the parsed writer with the value of ThisMachine and the current
 * process id. RemoveStaleTemporaryFiles deletes the temporary files that MayBeInUse gives up.
 */
#include "files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

constexpr std::string_view kPrefix = ".batchplan-";
constexpr int kNameTries = 100;
// 16 digits of 4 bits hold a 64-bit value exactly, so a full-width field cannot overflow in
// TakeNumber.
constexpr std::size_t kHexDigits = 16;
// A file of a process this machine cannot see is taken as in use until it
// has not changed for this long.
constexpr std::chrono::seconds kForeignAge = std::chrono::hours(24 * 7);

// FNV-1a: the same value in every build and every process.
std::uint64_t Hash(std::string_view text, std::uint64_t hash = 14695981039346656037ULL) {
  for (const char c : text) {
    // Without the cast, a signed char above 127 would be sign-extended and change the upper bits
    // too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string FirstLineOf(const char* path) {
  std::string line;
  std::ifstream in(path);
  std::getline(in, line);
  return line;
}

// The host name, the boot's id and the process-id namespace, in one value.
std::uint64_t ThisMachine() {
  // Computed once per process, so every name made or compared in it uses the same value.
  static const std::uint64_t machine = [] {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    char pidNamespace[64] = {};
    const ssize_t length = ::readlink("/proc/self/ns/pid", pidNamespace, sizeof pidNamespace - 1);
    std::uint64_t hash = Hash(host);
    // The zero byte keeps the parts apart: "ab" with "c" must not hash like "a" with "bc". Its
    // length is given because a plain "\0" would be an empty view.
    hash = Hash(std::string_view("\0", 1), hash);
    hash = Hash(FirstLineOf("/proc/sys/kernel/random/boot_id"), hash);
    hash = Hash(std::string_view("\0", 1), hash);
    return Hash(std::string_view(pidNamespace, length > 0 ? static_cast<std::size_t>(length) : 0),
                hash);
  }();
  return machine;
}

std::string Hex(std::uint64_t value) {
  std::string text(kHexDigits, '0');
  // Fills from the last digit backwards, keeping leading zeros: 255 gives fourteen zeros and "ff".
  for (std::size_t k = kHexDigits; k-- > 0; value >>= 4) text[k] = "0123456789abcdef"[value & 15];
  return text;
}

std::uint64_t RandomValue() {
  std::uint64_t value = 0;
  if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != sizeof value) {
    static std::uint64_t counter = 0;
    value = Hash(std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()),
                 ++counter);
  }
  return value;
}

// Takes a number in `base` from the front of `text`: all of it when
// `digits` is 0, else exactly that many digits.
bool TakeNumber(std::string_view& text, std::uint64_t& number, int base, std::size_t digits = 0) {
  const std::size_t end = digits == 0 ? text.size() : std::min(digits, text.size());
  const auto [stop, error] = std::from_chars(text.data(), text.data() + end, number, base);
  const auto taken = static_cast<std::size_t>(stop - text.data());
  // On failure `text` is left as it was, though `number` may already be changed.
  if (error != std::errc() || taken == 0 || (digits != 0 && taken != digits)) return false;
  text.remove_prefix(taken);
  return true;
}

// `Is` says which fields count: Unknown has a process id alone, and None may leave the others
// partly filled.
struct Writer {
  enum class Kind { None, Machine, Unknown } Is = Kind::None;
  pid_t Pid = 0;
  std::uint64_t Machine = 0;
};

// Who made a file of the pattern: process id and machine, or a process id
// alone for the older ".batchplan-<pid>-<number>" form.
Writer WriterOf(std::string_view name) {
  Writer writer;
  if (!name.starts_with(kPrefix)) return writer;
  name.remove_prefix(kPrefix.size());
  // The prefix with its own dot is already gone, so a name without an extension ends here as None.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return writer;
  name = name.substr(0, dot);
  std::uint64_t pid = 0;
  if (!TakeNumber(name, pid, 10) || pid == 0 || !name.starts_with('-')) return writer;
  name.remove_prefix(1);
  writer.Pid = static_cast<pid_t>(pid);
  std::uint64_t number = 0;
  std::string_view rest = name;
  // Tried on a copy, so that `name` still starts at the machine field if this is not the older
  // form. "812-5" ends here as Unknown; in "812-<16 digits>-<16 digits>" the second hyphen leaves
  // `rest` non-empty.
  if (TakeNumber(rest, number, 10) && rest.empty()) {
    writer.Is = Writer::Kind::Unknown;
    return writer;
  }
  if (TakeNumber(name, writer.Machine, 16, kHexDigits) && name.starts_with('-')) {
    name.remove_prefix(1);
    if (TakeNumber(name, number, 16, kHexDigits) && name.empty()) writer.Is = Writer::Kind::Machine;
  }
  return writer;
}

bool RecentlyChanged(const struct stat& status) {
  const auto changed = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
  // A change time in the future gives a negative age and so counts as recent.
  return std::chrono::system_clock::now() - changed < kForeignAge;
}

}  // namespace

int CreateTemporaryFile(int folder, std::string_view extension, bool isPrivate, std::string& name) {
  const std::string stem =
      std::string(kPrefix) + std::to_string(::getpid()) + "-" + Hex(ThisMachine()) + "-";
  int descriptor = -1;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    name = stem + Hex(RandomValue()) + std::string(extension);
    descriptor =
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 isPrivate ? 0600 : 0666);
    // Only a name already taken is worth another try; other errors would come back with each new
    // name.
    if (descriptor >= 0 || errno != EEXIST) break;
  }
  return descriptor;
}

bool MayBeInUse(std::string_view name, const struct stat& status) {
  const Writer writer = WriterOf(name);
  switch (writer.Is) {
    case Writer::Kind::None:
      return true;
    case Writer::Kind::Unknown:
      return RecentlyChanged(status);
    case Writer::Kind::Machine:
      if (writer.Machine != ThisMachine()) return RecentlyChanged(status);
      // Signal 0 sends nothing and only checks that the process exists. EPERM means it runs under
      // another user, so ESRCH alone shows that it is gone.
      return writer.Pid == ::getpid() || ::kill(writer.Pid, 0) == 0 || errno != ESRCH;
  }
  return true;
}

bool MadeByThisProcess(std::string_view name) {
  const Writer writer = WriterOf(name);
  // The older form is not claimed even when the process id matches, since that id may come from
  // another machine.
  return writer.Is == Writer::Kind::Machine && writer.Machine == ThisMachine() &&
         writer.Pid == ::getpid();
}

void RemoveStaleTemporaryFiles(int folder) {
  // Opened anew because closedir closes the descriptor it was given, while `folder` stays the
  // caller's.
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* const entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(kPrefix) || !name.ends_with(kTemporaryExtension)) continue;
    struct stat status {};
    // The status is that of the entry itself, so a symbolic link with a matching name is passed
    // over.
    if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode) && !MayBeInUse(name, status))
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(entries);
}
