// A shim preloaded into the fault tests (LD_PRELOAD): it fails one chosen
// system call of the program's file writing, once, so that every failure
// path of a save or a report is taken for real. Files count when they were
// opened for writing; "create" is the creation of one of the program's
// hidden files beside a target.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

enum Call { kNone, kWrite, kFsync, kClose, kRename, kFchmod, kCreate };

constexpr int kTrackedDescriptors = 4096;

std::atomic<int> armed{kNone};
std::atomic<int> callsLeft{0};  // matching calls before the one that fails
std::atomic<int> fired{0};
std::atomic<bool> writable[kTrackedDescriptors];

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool Tracked(int descriptor) {
  return descriptor >= 0 && descriptor < kTrackedDescriptors && writable[descriptor].load();
}

void Track(int descriptor, int flags) {
  if (descriptor >= 0 && descriptor < kTrackedDescriptors)
    writable[descriptor] = (flags & O_ACCMODE) != O_RDONLY;
}

// Whether this call of `call` is the one to fail; then it is disarmed.
bool Fires(Call call) {
  if (armed.load() != call) return false;
  if (callsLeft.fetch_sub(1) > 1) return false;
  armed = kNone;
  ++fired;
  return true;
}

int Fail(int error) {
  errno = error;
  return -1;
}

bool IsHiddenFile(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return std::strncmp(slash != nullptr ? slash + 1 : path, ".batchplan-", 11) == 0;
}

int OpenAt(int folder, const char* path, int flags, mode_t mode) {
  using OpenAtCall = int (*)(int, const char*, int, ...);
  static const auto real = Next<OpenAtCall>("openat");
  if ((flags & O_CREAT) != 0 && IsHiddenFile(path) && Fires(kCreate)) return Fail(ENOSPC);
  const int descriptor = real(folder, path, flags, mode);
  Track(descriptor, flags);
  return descriptor;
}

mode_t ModeOf(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

// Arms the shim: the `nth` call of `call` ("write", "fsync", "close",
// "rename", "fchmod", "create") from now on fails; any other name disarms.
__attribute__((visibility("default"))) void BatchplanInjectFault(const char* call, int nth) {
  const struct {
    const char* Name;
    Call Value;
  } calls[] = {{"write", kWrite},   {"fsync", kFsync},   {"close", kClose},
               {"rename", kRename}, {"fchmod", kFchmod}, {"create", kCreate}};
  armed = kNone;
  callsLeft = nth;
  for (const auto& entry : calls)
    if (std::strcmp(entry.Name, call) == 0) armed = entry.Value;
}

// How many faults were injected since the shim was loaded.
__attribute__((visibility("default"))) int BatchplanFaultsFired() { return fired.load(); }

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenAt(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenAt(AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenAt(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenAt(folder, path, flags, mode);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (Tracked(descriptor) && Fires(kWrite)) return Fail(ENOSPC);
  return real(descriptor, bytes, count);
}

int fsync(int descriptor) {
  static const auto real = Next<int (*)(int)>("fsync");
  if (Tracked(descriptor) && Fires(kFsync)) return Fail(EIO);
  return real(descriptor);
}

int close(int descriptor) {
  static const auto real = Next<int (*)(int)>("close");
  const bool fails = Tracked(descriptor) && Fires(kClose);
  Track(descriptor, O_RDONLY);
  const int result = real(descriptor);  // closed even when it fails, as the kernel does
  return fails ? Fail(EIO) : result;
}

int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  if (Fires(kRename)) return Fail(EIO);
  return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  static const auto real = Next<int (*)(int, const char*, int, const char*)>("renameat");
  if (Fires(kRename)) return Fail(EIO);
  return real(fromFolder, from, toFolder, to);
}

int fchmod(int descriptor, mode_t mode) {
  static const auto real = Next<int (*)(int, mode_t)>("fchmod");
  if (Fires(kFchmod)) return Fail(EPERM);
  return real(descriptor, mode);
}

}  // extern "C"
