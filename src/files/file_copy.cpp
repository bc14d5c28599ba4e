/*
 * Copies between open descriptors through a heap buffer, with WriteAllBytes finishing each block
 * before CopyFileBytes reads the next.
 */
#include "files/file_copy.h"

#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

constexpr std::size_t kCopyBufferSize = 256 * 1024;

}  // namespace

bool WriteAllBytes(int to, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(to, bytes, count);
    // Interrupted before anything was written: the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool CopyFileBytes(int from, int to) {
  const auto buffer = std::make_unique_for_overwrite<char[]>(kCopyBufferSize);
  off_t offset = 0;
  for (;;) {
    // pread leaves the position of the source descriptor alone, so the offset is advanced by hand
    // and the copy starts at 0 wherever that position is.
    const ssize_t count = ::pread(from, buffer.get(), kCopyBufferSize, offset);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return true;
    if (!WriteAllBytes(to, buffer.get(), static_cast<std::size_t>(count))) return false;
    offset += count;
  }
}
