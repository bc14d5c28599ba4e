/*
 * Reads a folder into a sorted list for display. ListFolder converts the folder's name to UTF-8,
 * opens it and takes each entry in two forms, one to show and one to type. Failures are returned
 * as an errno value in the listing, beside whatever entries were read before them.
 */
#include "system/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "text/cp866.h"
#include "text/visible_text.h"

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

bool HasControlByte(std::string_view text) {
  return std::ranges::any_of(text, [](char c) {
    // Where char is signed, a Cyrillic byte such as 0x80 would be negative and pass for a control
    // character without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// Whether an entry is a folder, following a link; its type from the folder
// where the file system gives it, else from the entry itself.
bool IsFolderEntry(int folder, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  // Flag 0 follows links; a link whose target is gone fails here and counts as no folder.
  struct stat status {};
  return fstatat(folder, entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

std::string ShownFullName(const std::string& utf8) {
  // realpath allocates the result, hence free; when it cannot resolve the name, the name is shown
  // as given.
  std::unique_ptr<char, decltype(&std::free)> full(realpath(utf8.c_str(), nullptr), &std::free);
  return VisibleCp866(full ? std::string(full.get()) : utf8);
}

}  // namespace

FolderListing ListFolder(std::string_view folder) {
  const std::string utf8 = folder.empty() ? std::string(".") : Cp866ToUtf8(folder);
  FolderListing listing{.ShownFolder = ShownFullName(utf8), .Entries = {}, .Error = 0};
  // c_str() would end at the zero byte and open a different, shorter path.
  if (utf8.find('\0') != std::string::npos) {
    listing.Error = ENOENT;
    return listing;
  }
  const std::unique_ptr<DIR, DirCloser> dir(opendir(utf8.c_str()));
  if (!dir) {
    listing.Error = errno;
    return listing;
  }
  for (;;) {
    // readdir returns null both at the end and on an error; only an errno cleared beforehand tells
    // them apart.
    errno = 0;
    const dirent* entry = readdir(dir.get());
    if (entry == nullptr) {
      listing.Error = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name.starts_with('.')) continue;
    std::optional<std::string> cp866 = Utf8ToCp866(name);
    if (cp866 && HasControlByte(*cp866)) cp866.reset();
    listing.Entries.push_back({.Shown = VisibleCp866(name),
                               .Name = std::move(cp866),
                               .IsFolder = IsFolderEntry(dirfd(dir.get()), *entry)});
  }
  std::ranges::sort(listing.Entries, [](const FolderEntry& a, const FolderEntry& b) {
    if (a.IsFolder != b.IsFolder) return a.IsFolder;
    return a.Shown < b.Shown;
  });
  return listing;
}
