// A folder of the fuzz run's own for the files a target writes and reads:
// on a memory file system when there is one, so that every input costs no
// disk, and removed at the end of the run.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class FuzzFolder {
 public:
  FuzzFolder() {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/batchplan-fuzz.XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  ~FuzzFolder() { std::filesystem::remove_all(path_); }

  std::string File(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    std::ofstream(File(name), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};
