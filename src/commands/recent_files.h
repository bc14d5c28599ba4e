// The files the requests used last, kept for the session only (nothing is
// written anywhere): at most five of each kind, the newest first. The file
// list of a request shows them above the folder's entries.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "commands/file_kinds.h"

struct RecentFile {
  std::string FullName;  // code page 866, as the request formed it
  FileKind Kind;
};

class RecentFiles {
 public:
  static constexpr int kPerKind = 5;

  // The file a request has just used: first now, once.
  void Use(const std::string& fullName, FileKind kind);
  // The recent files of these kinds, the newest first.
  std::vector<RecentFile> Of(std::span<const FileKind> kinds) const;

 private:
  std::vector<RecentFile> files_;  // the newest first
};
