/*
 * Converts the name to UTF-8 for stat and keeps the fields that identify the file.
 */
#include "changes/file_stamp.h"

#include <sys/stat.h>

#include <string>

#include "text/cp866.h"

std::optional<FileStamp> StampOf(std::string_view fullName) {
  const std::string utf8 = Cp866ToUtf8(fullName);
  struct stat entry {};
  // An embedded zero would cut the name short for stat.
  if (utf8.empty() || utf8.find('\0') != std::string::npos || stat(utf8.c_str(), &entry) != 0) {
    return std::nullopt;
  }
  return FileStamp{entry.st_dev, entry.st_ino, entry.st_size, entry.st_mtim};
}
