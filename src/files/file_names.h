// File system names (UTF-8) as the writers need them.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

// The folder part of a path, for a file beside it: "." for a bare name.
std::string FolderOf(const std::string& path);

// Whether a symbolic link may be followed for `user`: in a folder that
// others (its group, or everyone) may write, only a link of the user's own
// or of the folder's owner, as the kernel's protected-symlinks rule does for
// sticky folders, so that no one plants a link that leads the user's write
// to a file of theirs; anywhere else any link.
bool MayFollowLink(const struct stat& folder, const struct stat& link, uid_t user);

// Where a path leads once its symbolic links are followed by that rule,
// each relative link from the folder of the link.
struct ResolvedPath {
  std::string Folder;  // a path with no symbolic link in it
  std::string Leaf;    // the name in it: no link, or nothing of that name yet
  dev_t FolderDevice = 0;
  ino_t FolderInode = 0;  // what the folder was when it was looked at
  int Error = 0;          // the pending error code: a refused link, a loop, no folder
};
ResolvedPath ResolveLinks(const std::string& path);

// Opens the folder of a resolved path, -1 with the pending error code in
// `error` when it is not the folder that was looked at (it was moved or
// replaced since).
int OpenResolvedFolder(const ResolvedPath& path, int& error);
