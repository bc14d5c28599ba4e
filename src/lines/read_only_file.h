// A regular file opened for reading at any offset, with its size as it was
// when it was opened. Anything else (a folder, a FIFO, a device, a link to
// one) is refused at the opening, without blocking, as a file that cannot
// be opened. Reads at an offset (pread) may come from several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class ReadOnlyFile {
 public:
  // Opens the file named in code page 866; IsOpen tells whether it worked.
  explicit ReadOnlyFile(std::string_view fileName);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  // Why it did not open: the system's error number.
  int SystemError() const { return systemError_; }
  std::uint64_t Size() const { return size_; }
  // Reads up to buffer.size() bytes from `offset`, never past Size(): the
  // count read (0 at the end or when the file got shorter), or -1 for a
  // read error.
  std::int64_t ReadAt(std::uint64_t offset, std::span<char> buffer) const;

 private:
  int descriptor_ = -1;
  std::uint64_t size_ = 0;
  int systemError_ = 0;
};
