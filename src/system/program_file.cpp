/*
 * Finds the program's own files, first in the current folder and then in an installed one.
 * InstalledFilesFolder supplies the folder that a caller can hand to ProgramFile.
 */
#include "system/program_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "system/file_exists.h"
#include "text/cp866.h"

namespace fs = std::filesystem;

std::string InstalledFilesFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path besideInstall =
        (executable.parent_path() / BATCHPLAN_DATA_DIR_FROM_BIN).lexically_normal();
    if (fs::is_directory(besideInstall, error)) return besideInstall.string();
  }
  // Reached when the link cannot be read or when the folder found from it does not exist.
  if (fs::is_directory(BATCHPLAN_DATA_DIR, error)) return BATCHPLAN_DATA_DIR;
  return {};
}

std::string ProgramFile(std::string_view name, std::string_view installedFolder) {
  if (FileExists(name) || installedFolder.empty()) return std::string(name);
  // The joining is done in UTF-8; a full path that code page 866 cannot express gives no value,
  // and the plain name is returned.
  const std::optional<std::string> installed =
      Utf8ToCp866((fs::path(installedFolder) / Cp866ToUtf8(name)).string());
  if (installed && FileExists(*installed)) return *installed;
  return std::string(name);
}
