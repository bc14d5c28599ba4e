#include "lines/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "plant/cp866.h"

ReadOnlyFile::ReadOnlyFile(std::string_view fileName) {
  const std::string name = Cp866ToUtf8(fileName);
  if (name.find('\0') != std::string::npos) return;
  // Non-blocking, so that a FIFO does not wait here for a writer.
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat entry {};
  if (::fstat(descriptor, &entry) != 0 || !S_ISREG(entry.st_mode)) {
    ::close(descriptor);
    return;
  }
  descriptor_ = descriptor;
  size_ = static_cast<std::uint64_t>(entry.st_size);
}

ReadOnlyFile::~ReadOnlyFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::int64_t ReadOnlyFile::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
  if (offset >= size_) return 0;
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size_ - offset));
  ssize_t count;
  do count = ::pread(descriptor_, buffer.data(), wanted, static_cast<off_t>(offset));
  while (count < 0 && errno == EINTR);
  return count;
}
