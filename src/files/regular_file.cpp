#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/io_error_code.h"

RegularFile OpenRegularFile(const std::string& name) {
  RegularFile file;
  if (name.find('\0') != std::string::npos) {
    file.Error = kIoFileNotFound;
    file.SystemError = ENOENT;
    return file;
  }
  // Without O_NONBLOCK the opening of a FIFO waits for a writer forever.
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    file.SystemError = errno;
    file.Error = IoErrorCode(file.SystemError, kIoReadFault);
    return file;
  }
  struct stat entry {};
  if (::fstat(descriptor, &entry) != 0) {
    file.SystemError = errno;
    file.Error = IoErrorCode(file.SystemError, kIoReadFault);
  } else if (!S_ISREG(entry.st_mode)) {
    file.Error = kIoAccessDenied;  // a folder, FIFO, socket or device is no text file
    file.SystemError = S_ISDIR(entry.st_mode) ? EISDIR : ENODEV;
  } else {
    file.Descriptor = descriptor;
    file.Size = static_cast<std::uint64_t>(entry.st_size);
    return file;
  }
  ::close(descriptor);
  return file;
}
