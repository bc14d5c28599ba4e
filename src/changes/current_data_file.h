// The current data file: the one the plant data came from or went to last,
// its stamp and a copy of the plant as it was then. The plant has unsaved changes
// while it differs from that copy, so a value typed again unchanged, or
// running hours put back, leave none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "changes/file_stamp.h"
#include "plant/plant_data.h"

class CurrentDataFile {
 public:
  // The plant was read from or written to `fullName` (code page 866).
  void Take(const PlantData& plant, std::string fullName);

  // The full name, or empty before any file was read or written.
  const std::string& Name() const { return name_; }
  bool HasUnsavedChanges(const PlantData& plant) const { return plant != copy_; }
  // Whether the plant's apparatus have the running hours of the file.
  bool HasRunHoursOf(const PlantData& plant) const;
  // Whether `fullName` names the current file itself (the same file on the
  // disk, whatever way the name is written).
  bool Is(std::string_view fullName) const;
  // Whether another program wrote the file since it was read or written
  // here: its stamp is no longer the one taken then. A file gone meanwhile
  // is not taken for changed.
  bool ChangedOnDisk() const;

 private:
  std::string name_;
  std::optional<FileStamp> stamp_;
  PlantData copy_;
};
