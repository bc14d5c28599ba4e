/*
 * Remembers the plant as last read or written, and compares files by stamp instead of by name.
 */
#include "changes/current_data_file.h"

#include <utility>

#include "changes/file_stamp.h"

void CurrentDataFile::Take(const PlantData& plant, std::string fullName) {
  name_ = std::move(fullName);
  copy_ = plant;
}

bool CurrentDataFile::Is(std::string_view fullName) const {
  if (name_.empty()) return false;
  const auto current = StampOf(name_);
  const auto other = StampOf(fullName);
  // A file without a stamp counts as different.
  return current && other && current->SameFile(*other);
}
