/*
 * Owns the descriptor from opening to destruction and reads at explicit offsets, so that no file
 * position is shared between calls.
 */
#include "lines/read_only_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "files/regular_file.h"
#include "text/cp866.h"

ReadOnlyFile::ReadOnlyFile(std::string_view fileName) {
  const RegularFile file = OpenRegularFile(Cp866ToUtf8(fileName));
  descriptor_ = file.Descriptor;
  size_ = file.Size;
  systemError_ = file.SystemError;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::int64_t ReadOnlyFile::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
  // This also keeps the subtraction below from wrapping. With size 100, offset 90 and a 64-byte
  // buffer, 10 bytes are asked for.
  if (offset >= size_) return 0;
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size_ - offset));
  ssize_t count;
  do count = ::pread(descriptor_, buffer.data(), wanted, static_cast<off_t>(offset));
  while (count < 0 && errno == EINTR);
  return count;
}
