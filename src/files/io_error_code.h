// The pending error code of a failed system call on a text file.
#pragma once

#include <cerrno>

#include "files/text_file.h"

// `otherwise` is the code of the operation (read or write fault) for the
// causes that have no code of their own.
inline int IoErrorCode(int systemError, int otherwise) {
  switch (systemError) {
    case ENOENT:
      return otherwise == kIoReadFault ? kIoFileNotFound : kIoPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kIoPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case ENXIO:  // a FIFO that no one reads, opened without waiting
      return kIoAccessDenied;
    default:
      return otherwise;
  }
}
