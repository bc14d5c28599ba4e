/*
 * Keeps a file's name, stamp and plant copy from one moment, and answers by comparing them with
 * the present plant or the disk.
 */
#include "changes/current_data_file.h"

#include <utility>

#include "changes/file_stamp.h"

void CurrentDataFile::Take(const PlantData& plant, std::string fullName) {
  name_ = std::move(fullName);
  stamp_ = StampOf(name_);
  copy_ = plant;
}

bool CurrentDataFile::HasRunHoursOf(const PlantData& plant) const {
  // Equal counts let one index serve both plants in the loop.
  if (name_.empty() || plant.ApparatusCount != copy_.ApparatusCount) return false;
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (plant.Apparatus[apparatus].RunHours != copy_.Apparatus[apparatus].RunHours) return false;
  }
  return true;
}

bool CurrentDataFile::ChangedOnDisk() const {
  if (!stamp_) return false;
  const auto now = StampOf(name_);
  return now && !stamp_->Unchanged(*now);
}

bool CurrentDataFile::Is(std::string_view fullName) const {
  if (name_.empty()) return false;
  // Stamped afresh, so a file replaced under the current name since Take is still recognised.
  const auto current = StampOf(name_);
  const auto other = StampOf(fullName);
  return current && other && current->SameFile(*other);
}
