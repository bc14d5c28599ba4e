// What tells a file apart and shows that it changed: its device and inode,
// its size and its last modification time.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string_view>

struct FileStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};

  bool SameFile(const FileStamp& other) const {
    return Device == other.Device && Inode == other.Inode;
  }
  // The same file with the same size and time: nobody wrote it meanwhile.
  bool Unchanged(const FileStamp& other) const {
    return SameFile(other) && Size == other.Size && Modified.tv_sec == other.Modified.tv_sec &&
           Modified.tv_nsec == other.Modified.tv_nsec;
  }
};

// The stamp of the file a full name (code page 866) names, following
// symbolic links; nothing when there is none.
std::optional<FileStamp> StampOf(std::string_view fullName);
