#include "changes/rescue_file.h"

#include <sys/stat.h>

#include "changes/file_extension.h"
#include "companion/companion_file.h"
#include "plant/data_file.h"
#include "text/cp866.h"

namespace {

constexpr std::string_view kDataExtension = ".dat";

// Whether anything has the name, a dangling symbolic link included.
bool Taken(const std::string& fullName) {
  struct stat entry {};
  return lstat(Cp866ToUtf8(fullName).c_str(), &entry) == 0;
}

}  // namespace

std::string RescueFileName(std::string_view currentName) {
  const std::string stem =
      std::string(currentName.empty() ? std::string_view("batchplan")
                                      : WithoutExtension(currentName, kDataExtension)) +
      ".save";
  std::string name = stem + std::string(kDataExtension);
  for (int number = 1; Taken(name); ++number) {
    name = stem + std::to_string(number) + std::string(kDataExtension);
  }
  return name;
}

RescueResult WriteRescueFile(const PlantData& plant, std::string_view currentName) {
  RescueResult result{RescueFileName(currentName), std::nullopt};
  result.Error = WriteDataFile(plant, result.Name);
  if (!result.Error && HasCompanionData(plant))
    result.Error = WriteCompanionFile(plant, result.Name);
  if (result.Error && !currentName.empty()) return WriteRescueFile(plant, "");
  return result;
}
