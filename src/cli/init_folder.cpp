/*
 * Prepares a working folder by walking a fixed table of files and copying the ones it lacks from
 * the installed folders. The first failure ends the run and leaves earlier copies in place, so a
 * repeated run keeps those and goes on with the rest.
 */
#include "cli/init_folder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/system_reason.h"

namespace fs = std::filesystem;

namespace {

// Folder is a pointer to a member, so the table can say which installed folder holds a file before
// the folders are known.
struct WorkingFile {
  const char* Name;
  std::string InstalledFolders::*Folder;
};

constexpr WorkingFile kWorkingFiles[] = {
    {"sample.dat", &InstalledFolders::Data},      {"dated.dat", &InstalledFolders::Data},
    {"dated.plan.json", &InstalledFolders::Data}, {"read.me", &InstalledFolders::Data},
    {"edit.com", &InstalledFolders::Programs},
};

}  // namespace

int InitFolder(std::string_view folderUtf8, const InstalledFolders& installed) {
  const fs::path folder(folderUtf8);
  std::error_code error;
  fs::create_directories(folder, error);
  // When the call gives no error and yet there is no folder, ENOTDIR serves as the reason.
  if (error || !fs::is_directory(folder)) {
    return Complain(folderUtf8,
                    "папка не создаётся: " + SystemReason(error ? error.value() : ENOTDIR));
  }
  std::string copied;
  std::string kept;
  for (const WorkingFile& file : kWorkingFiles) {
    const std::string& from = installed.*file.Folder;
    const fs::path source = fs::path(from) / file.Name;
    const fs::path target = folder / file.Name;
    // symlink_status does not follow links, so even a link that leads nowhere counts as present
    // and is kept.
    if (fs::exists(fs::symlink_status(target))) {
      kept.append(" ").append(file.Name);
      continue;
    }
    // An empty installed folder is refused before any copying; no error code is set then, and
    // ENOENT is reported.
    if (from.empty() || !fs::copy_file(source, target, fs::copy_options::skip_existing, error) ||
        error) {
      return Complain(target.string(), "не скопирован из установленных файлов: " +
                                           SystemReason(error ? error.value() : ENOENT));
    }
    copied.append(" ").append(file.Name);
  }
  std::string said = "batchplan: папка " + folder.string() + " готова.";
  if (!copied.empty()) said += "\nСкопированы:" + copied + ".";
  if (!kept.empty()) said += "\nУже были и оставлены как есть:" + kept + ".";
  said +=
      "\nДальше: cd " + folder.string() + " && batchplan, затем F3 и sample — загрузить пример.\n";
  std::fputs(said.c_str(), stdout);
  return kExitSuccess;
}
