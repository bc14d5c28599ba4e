/*
 * Derives the companion file's name from the data file's, and reads or writes the plant data kept
 * there. Names are formed in code page 866 and turned into UTF-8 for the reading calls, while the
 * text itself is the work of ReadCompanionText and CompanionText.
 */
#include "companion/companion_file.h"

#include <unistd.h>

#include <cstdint>

#include "files/regular_file.h"
#include "files/text_file.h"
#include "text/cp866.h"

namespace {

constexpr std::string_view kExtension = ".plan.json";
// A plan's companion data take some kilobytes; a file far beyond holds none.
constexpr std::uint64_t kLargestFile = 1 << 20;

// The bytes of the file; nothing when it cannot be read or is larger than
// any companion document (`tooLarge` then says so).
std::optional<std::string> FileBytes(const std::string& utf8Name, bool* tooLarge = nullptr) {
  const RegularFile file = OpenRegularFile(utf8Name);
  if (file.Descriptor < 0) return std::nullopt;
  // Checked before the buffer is allocated; 1048576 bytes are still read, one more is refused.
  if (file.Size > kLargestFile) {
    ::close(file.Descriptor);
    if (tooLarge != nullptr) *tooLarge = true;
    return std::nullopt;
  }
  std::string bytes(file.Size, '\0');
  std::size_t got = 0;
  // One read may give fewer bytes than asked for. An error or an early end leaves the text short,
  // which counts as unreadable.
  while (got < bytes.size()) {
    const ssize_t part = ::read(file.Descriptor, bytes.data() + got, bytes.size() - got);
    if (part <= 0) break;
    got += static_cast<std::size_t>(part);
  }
  ::close(file.Descriptor);
  if (got < bytes.size()) return std::nullopt;
  return bytes;
}

bool Exists(const std::string& utf8Name) { return ::access(utf8Name.c_str(), F_OK) == 0; }

}  // namespace

std::string CompanionFileName(std::string_view dataFileName) {
  const std::size_t slash = dataFileName.rfind('/');
  const std::size_t base = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = dataFileName.rfind('.');
  // A dot in a folder's name or at the start of the file's own name begins no extension:
  // "a.b/plan" gives "a.b/plan.plan.json" and ".dat" gives ".dat.plan.json".
  const std::size_t end = dot != std::string_view::npos && dot > base ? dot : dataFileName.size();
  return std::string(dataFileName.substr(0, end)) + std::string(kExtension);
}

std::optional<CompanionProblem> ReadCompanionFile(PlantData& plant, std::string_view dataFileName) {
  // Cleared before the first return, so that no calendar of an earlier plant stays with the new
  // data file.
  plant.Calendar.reset();
  plant.Durations = {};
  const std::string name = Cp866ToUtf8(CompanionFileName(dataFileName));
  if (!Exists(name)) return std::nullopt;
  bool tooLarge = false;
  const std::optional<std::string> bytes = FileBytes(name, &tooLarge);
  if (tooLarge)
    return CompanionProblem{0, "", Cp866("файл больше 1 МБ: столько данные плана не занимают")};
  if (!bytes) return CompanionProblem{0, "", Cp866("файл не читается")};
  return ReadCompanionText(*bytes, plant);
}

Failure WriteCompanionFile(const PlantData& plant, std::string_view dataFileName,
                           std::optional<unsigned> newFileBits) {
  const std::string name = CompanionFileName(dataFileName);
  if (!HasCompanionData(plant)) {
    const std::optional<std::string> bytes = FileBytes(Cp866ToUtf8(name));
    // A scratch plant takes the old text, as `plant` is being saved and must not change.
    PlantData reading;
    if (!bytes || ReadCompanionText(*bytes, reading) || !HasCompanionData(reading))
      return std::nullopt;
  }
  TextFileWriter file(name, TextFileWriter::Mode::ReplaceSafely, newFileBits);
  file.Write(CompanionText(plant));
  if (!file.Close()) return Fault{FaultKind::WriteFile, name, file.SystemError()};
  return std::nullopt;
}
