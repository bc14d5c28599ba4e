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

// The current file's permission bits (and the owner's reading and writing),
// or the owner's alone without one: the rescue file is read by no one who
// could not read the data.
unsigned RescueBits(std::string_view currentName) {
  struct stat entry {};
  if (currentName.empty() || ::stat(Cp866ToUtf8(currentName).c_str(), &entry) != 0) return 0600;
  return (entry.st_mode & 0777) | 0600;
}

// The data file and, when the plant has any, its companion file.
Failure WriteRescueData(const PlantData& plant, const std::string& name, unsigned bits) {
  Failure failure = WriteDataFile(plant, name, bits);
  if (!failure && HasCompanionData(plant)) failure = WriteCompanionFile(plant, name, bits);
  return failure;
}

}  // namespace

std::string RescueFileName(std::string_view currentName) {
  const std::string stem =
      std::string(currentName.empty() ? std::string_view("batchplan")
                                      : WithoutExtension(currentName, kDataExtension)) +
      ".save";
  std::string name = stem + std::string(kDataExtension);
  // For "plan.DAT" the names tried are "plan.save.dat", "plan.save1.dat", "plan.save2.dat" and so
  // on.
  for (int number = 1; Taken(name); ++number) {
    name = stem + std::to_string(number) + std::string(kDataExtension);
  }
  return name;
}

RescueResult WriteRescueFile(const PlantData& plant, std::string_view currentName) {
  const unsigned bits = RescueBits(currentName);
  RescueResult result{RescueFileName(currentName), std::nullopt};
  result.Error = WriteRescueData(plant, result.Name, bits);
  if (result.Error && !currentName.empty()) {
    result.Name = RescueFileName("");
    result.Error = WriteRescueData(plant, result.Name, bits);
  }
  return result;
}
