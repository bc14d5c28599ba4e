#include "files/file_names.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <string_view>

#include "files/io_error_code.h"

namespace {

// The kernel gives up after as many links as this, and so does the program.
constexpr int kMaxLinks = 40;
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

std::string Join(const std::string& folder, const std::string& name) {
  std::string joined = folder;
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined.append(name);
  return joined;
}

// The parts of a path between its slashes, in front of `rest`.
void PrependParts(std::string_view path, std::deque<std::string>& rest) {
  std::deque<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  rest.insert(rest.begin(), parts.begin(), parts.end());
}

ResolvedPath Refused(int error) {
  ResolvedPath refused;
  refused.Error = error;
  return refused;
}

// Puts what the link `link` (in the folder `done`, with the status `entry`,
// the `count`th link followed) leads to in front of `rest`; the pending
// error code when it may not be followed.
int FollowLink(std::string& done, const std::string& link, const struct stat& entry, int count,
               std::deque<std::string>& rest) {
  struct stat folder {};
  if (count > kMaxLinks) return IoErrorCode(ELOOP, kIoWriteFault);
  if (::stat(done.empty() ? "." : done.c_str(), &folder) != 0)
    return IoErrorCode(errno, kIoWriteFault);
  if (!MayFollowLink(folder, entry, ::geteuid())) return kIoAccessDenied;
  char target[PATH_MAX];
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return kIoPathNotFound;
  const std::string_view next(target, static_cast<std::size_t>(length));
  if (next.front() == '/') done.assign(1, '/');
  PrependParts(next, rest);
  return 0;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool MayFollowLink(const struct stat& folder, const struct stat& link, uid_t user) {
  if ((folder.st_mode & kOthersWrite) == 0) return true;
  return link.st_uid == user || link.st_uid == folder.st_uid;
}

ResolvedPath ResolveLinks(const std::string& path) {
  std::deque<std::string> rest;
  PrependParts(path, rest);
  std::string done = !path.empty() && path.front() == '/' ? "/" : "";
  int links = 0;
  ResolvedPath resolved;
  while (!rest.empty()) {
    const std::string part = std::move(rest.front());
    rest.pop_front();
    const std::string candidate = Join(done, part);
    if (part == "..") {
      done = candidate;  // no link in `done`: its parent is the one the kernel sees
      continue;
    }
    struct stat entry {};
    if (::lstat(candidate.c_str(), &entry) != 0) {
      if (errno != ENOENT || !rest.empty()) return Refused(IoErrorCode(errno, kIoWriteFault));
      resolved.Leaf = part;  // a new file
      break;
    }
    if (S_ISLNK(entry.st_mode)) {
      if (const int error = FollowLink(done, candidate, entry, ++links, rest))
        return Refused(error);
      continue;
    }
    if (rest.empty()) {
      resolved.Leaf = part;
      break;
    }
    if (!S_ISDIR(entry.st_mode)) return Refused(kIoPathNotFound);
    done = candidate;
  }
  if (resolved.Leaf.empty()) return Refused(kIoAccessDenied);  // a folder, no file
  resolved.Folder = done.empty() ? "." : done;
  struct stat folder {};
  if (::stat(resolved.Folder.c_str(), &folder) != 0)
    return Refused(IoErrorCode(errno, kIoWriteFault));
  resolved.FolderDevice = folder.st_dev;
  resolved.FolderInode = folder.st_ino;
  return resolved;
}

int OpenResolvedFolder(const ResolvedPath& path, int& error) {
  const int folder = ::open(path.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    error = IoErrorCode(errno, kIoWriteFault);
    return -1;
  }
  struct stat now {};
  if (::fstat(folder, &now) != 0 || now.st_dev != path.FolderDevice ||
      now.st_ino != path.FolderInode) {
    ::close(folder);
    error = kIoAccessDenied;
    return -1;
  }
  return folder;
}
