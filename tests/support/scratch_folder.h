// A fresh empty folder that is the current folder for the life of the
// object, as the program's working folder is: the previous current folder
// comes back and the folder is removed at its end.
#pragma once

#include <filesystem>

#include "support/temporary_folder.h"

class ScratchFolder {
 public:
  ScratchFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(Path());
  }
  ~ScratchFolder() { std::filesystem::current_path(previous_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path Path() const {
    return std::filesystem::path(folder_.File("")).parent_path();
  }

 private:
  TemporaryFolder folder_;
  std::filesystem::path previous_;
};
