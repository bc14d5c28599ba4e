// Opening a file for reading without ever waiting on it: only a regular file
// (symbolic links followed) is taken, so a FIFO, a terminal or a device such
// as /dev/zero is refused at once instead of blocking or never ending. The
// size it had at the opening bounds every read of it.
#pragma once

#include <cstdint>
#include <string>

struct RegularFile {
  int Descriptor = -1;     // open for reading, or -1
  std::uint64_t Size = 0;  // the bytes to read at most
  int Error = 0;           // the pending error code of a refused or failed opening
  int SystemError = 0;     // and the system's error number behind it (ENODEV: no regular file)
};

// `name` is the file system's (UTF-8) form. The caller closes the descriptor.
RegularFile OpenRegularFile(const std::string& name);
