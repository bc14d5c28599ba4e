// The current data file: the one the plant data came from or went to last,
// and a copy of the plant as it was then. The plant has unsaved changes
// while it differs from that copy, so a value typed again unchanged, or
// running hours put back, leave none.
#pragma once

#include <string>
#include <string_view>

#include "plant/plant_data.h"

class CurrentDataFile {
 public:
  // The plant was read from or written to `fullName` (code page 866).
  void Take(const PlantData& plant, std::string fullName);

  // The full name, or empty before any file was read or written.
  const std::string& Name() const { return name_; }
  bool HasUnsavedChanges(const PlantData& plant) const { return plant != copy_; }
  // Whether `fullName` names the current file itself (the same file on the
  // disk, whatever way the name is written).
  bool Is(std::string_view fullName) const;

 private:
  std::string name_;
  PlantData copy_;
};
