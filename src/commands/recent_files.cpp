/*
 * Keeps one list for the kinds together, newest first, and filters it by kind on request.
 */
#include "commands/recent_files.h"

#include <algorithm>

void RecentFiles::Use(const std::string& fullName, FileKind kind) {
  std::erase_if(files_, [&](const RecentFile& file) { return file.FullName == fullName; });
  files_.insert(files_.begin(), {fullName, kind});
  // Counted from the newest on, so a sixth file of this kind drops the oldest one.
  int ofKind = 0;
  std::erase_if(files_,
                [&](const RecentFile& file) { return file.Kind == kind && ++ofKind > kPerKind; });
}

std::vector<RecentFile> RecentFiles::Of(std::span<const FileKind> kinds) const {
  std::vector<RecentFile> found;
  for (const RecentFile& file : files_) {
    if (std::ranges::find(kinds, file.Kind) != kinds.end()) found.push_back(file);
  }
  return found;
}
