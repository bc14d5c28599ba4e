// Putting back the old text of a file whose in-place write did not end
// (files/in_place_backup.h), as a load of the file does first.
#pragma once

#include <string>
#include <string_view>

enum class UnfinishedWrite {
  None,         // nothing to put back
  Restored,     // the old text is back and the backup gone
  NotRestored,  // the backup could not be written back: it stays
};

struct UnfinishedWriteCheck {
  UnfinishedWrite Found = UnfinishedWrite::None;
  std::string Backup;  // the backup's full name (code page 866) when one was found
};

// Looks for an unfinished in-place write of the file `fileName` (code page
// 866) whose process is gone, and puts its old text back.
UnfinishedWriteCheck RestoreUnfinishedWrite(std::string_view fileName);
