/*
 * Looks a name up with stat, after conversion to UTF-8.
 */
#include "system/file_exists.h"

#include <sys/stat.h>

#include <string>

#include "text/cp866.h"

bool FileExists(std::string_view fullName) {
  const std::string utf8 = Cp866ToUtf8(fullName);
  // c_str() would end at an embedded NUL, and stat would then test a shorter name.
  if (utf8.find('\0') != std::string::npos) return false;
  struct stat entry {};
  return stat(utf8.c_str(), &entry) == 0;
}
