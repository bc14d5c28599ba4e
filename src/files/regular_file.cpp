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
    return file;
  }
  // Without O_NONBLOCK the opening of a FIFO waits for a writer forever.
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    file.Error = IoErrorCode(errno, kIoReadFault);
    return file;
  }
  struct stat entry {};
  if (::fstat(descriptor, &entry) != 0) {
    file.Error = IoErrorCode(errno, kIoReadFault);
  } else if (!S_ISREG(entry.st_mode)) {
    file.Error = kIoAccessDenied;  // a folder, FIFO, socket or device is no text file
  } else {
    file.Descriptor = descriptor;
    file.Size = static_cast<std::uint64_t>(entry.st_size);
    return file;
  }
  ::close(descriptor);
  return file;
}
