/*
 * Finds the files that come with the program. InstalledFilesFolder picks the folder of the
 * installed copies, and ProgramFile falls back on it when the current folder lacks the file.
 */
#include "system/program_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "system/file_exists.h"
#include "text/cp866.h"

namespace fs = std::filesystem;

std::string InstalledFilesFolder(InstalledPart part) {
  const bool data = part == InstalledPart::Data;
  const char* fromBin = data ? BATCHPLAN_DATA_DIR_FROM_BIN : BATCHPLAN_LIBEXEC_DIR_FROM_BIN;
  const char* builtFor = data ? BATCHPLAN_DATA_DIR : BATCHPLAN_LIBEXEC_DIR;
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    // Taking the path from the executable lets a moved installation still find its files; "/a/bin"
    // with "../share" becomes "/a/share".
    const fs::path besideInstall = (executable.parent_path() / fromBin).lexically_normal();
    if (fs::is_directory(besideInstall, error)) return besideInstall.string();
  }
  if (fs::is_directory(builtFor, error)) return builtFor;
  return {};
}

std::string ProgramFile(std::string_view name, std::string_view installedFolder) {
  if (FileExists(name) || installedFolder.empty()) return std::string(name);
  // Paths are joined in UTF-8 but FileExists takes code page 866; a path that does not convert
  // leaves the plain name as the result.
  const std::optional<std::string> installed =
      Utf8ToCp866((fs::path(installedFolder) / Cp866ToUtf8(name)).string());
  if (installed && FileExists(*installed)) return *installed;
  return std::string(name);
}
