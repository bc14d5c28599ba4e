/*
 * Follows a file name's links to its folder and leaf, then lets RestoreUnfinishedWriteIn put back
 * the old text of an in-place write that did not end.
 */
#include "files/unfinished_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_names.h"
#include "files/in_place_backup.h"
#include "text/cp866.h"

UnfinishedWriteCheck RestoreUnfinishedWrite(std::string_view fileName) {
  UnfinishedWriteCheck check;
  const ResolvedPath place = ResolveLinks(Cp866ToUtf8(fileName));
  // A failed look-up reads as None, the same as nothing to put back.
  if (place.Error != 0) return check;
  int error = 0;
  const int folder = OpenResolvedFolder(place, error);
  if (folder < 0) return check;
  struct stat file {};
  std::string backup;
  if (::fstatat(folder, place.Leaf.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISREG(file.st_mode))
    check.Found = RestoreUnfinishedWriteIn(folder, place.Leaf, file, backup);
  ::close(folder);
  if (check.Found != UnfinishedWrite::None) {
    // Backup "b" in folder "docs" becomes "docs/b", in "." just "b".
    const std::string full = place.Folder == "." ? backup : place.Folder + "/" + backup;
    check.Backup = Utf8ToCp866(full).value_or(full);
  }
  return check;
}
