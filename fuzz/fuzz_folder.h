// A folder of the fuzz run's own for the files a target writes and reads:
// on a memory file system when there is one, so that every input costs no
// disk, and removed at the end of the run.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

class FuzzFolder {
 public:
  // /dev/shm where a folder can be made there (a chroot or container may
  // have it read-only or not mounted), else the temporary folder.
  FuzzFolder() {
    for (const std::string& base : {std::string("/dev/shm"), TemporaryBase()}) {
      std::string pattern = base + "/batchplan-fuzz.XXXXXX";
      if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
        return;
      }
    }
    std::fprintf(stderr, "fuzz: no folder can be made in /dev/shm or %s: %s\n",
                 TemporaryBase().c_str(), std::strerror(errno));
    std::abort();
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
  static std::string TemporaryBase() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    return error ? "/tmp" : base.string();
  }

  std::string path_;
};
