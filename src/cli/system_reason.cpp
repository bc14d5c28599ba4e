/*
 * Words a system error and looks for the cause of a failed write by testing the name, its folder
 * and the free space in turn, the first match being the answer.
 */
#include "cli/system_reason.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "messages/failure_texts.h"
#include "text/cp866.h"

std::string SystemReason(int systemError) { return Cp866ToUtf8(SystemReasonText(systemError)); }

int WriteFailureCause(const std::string& utf8Name) {
  struct stat entry {};
  const bool exists = ::stat(utf8Name.c_str(), &entry) == 0;
  if (exists && S_ISDIR(entry.st_mode)) return EISDIR;
  if (exists && !S_ISREG(entry.st_mode)) return ENODEV;
  const std::size_t slash = utf8Name.rfind('/');
  // The folder of "a/b" is "a", of "b" the current one, and of "/b" the root.
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0               ? std::string("/")
                                                        : utf8Name.substr(0, slash);
  // A missing folder fails here too, and errno then tells that apart from a missing right.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return errno;
  if (exists && ::access(utf8Name.c_str(), W_OK) != 0) return errno;
  struct statvfs space {};
  if (::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0) return ENOSPC;
  return 0;
}
