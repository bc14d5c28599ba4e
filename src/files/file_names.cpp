#include "files/file_names.h"

#include <limits.h>
#include <unistd.h>

namespace {

// The kernel gives up after as many links as this, and so does the program.
constexpr int kMaxLinks = 40;

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string FollowLinks(const std::string& path) {
  std::string current = path;
  char target[PATH_MAX];
  for (int link = 0; link < kMaxLinks; ++link) {
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof target) return current;
    const std::string next(target, static_cast<std::size_t>(length));
    current = next.front() == '/' ? next : FolderOf(current).append("/").append(next);
  }
  return current;  // a loop: writing to it fails as the kernel sees it
}
