// A shim preloaded into the program by a terminal test (LD_PRELOAD): every
// fsync of a regular file takes 1.5 s more, as on a slow disk after a long
// report, so that the test can type while the report goes to the disk.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern "C" __attribute__((visibility("default"))) int fsync(int descriptor) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  struct stat entry {};
  if (::fstat(descriptor, &entry) == 0 && S_ISREG(entry.st_mode))
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  return real(descriptor);
}
