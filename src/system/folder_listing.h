// The entries of a folder for the file requests' list: each name as the
// screen may show it and, where the program can type it, as code page 866
// text; folders marked; sorted. Hidden entries (a leading ".") and "." and
// ".." are left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FolderEntry {
  std::string Shown;  // code page 866, safe to show: control characters and the like escaped
  // The name in code page 866 when it converts exactly and holds no control
  // character; nothing when it cannot be typed.
  std::optional<std::string> Name;
  bool IsFolder = false;  // also a link to a folder
};

struct FolderListing {
  std::string ShownFolder;           // the folder's full name, safe to show
  std::vector<FolderEntry> Entries;  // folders first, each part by name
  int Error = 0;                     // errno when the folder could not be opened or read, else 0
};

// The entries of `folder` (code page 866; empty for the current folder).
FolderListing ListFolder(std::string_view folder);
