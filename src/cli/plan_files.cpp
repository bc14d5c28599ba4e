/*
 * Keeps a plan's outputs in a map from suffix to file, with the empty suffix for the plan's own
 * file. Find creates an entry on first request, and the other lookups go through it. A writer
 * either sends blocks to a Destination or fills an OwnFile by name, whose bytes Finish copies into
 * the matching output before any output is put in place. The destructor removes the own files.
 */
#include "cli/plan_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "cli/input_file.h"
#include "files/temporary_file.h"
#include "text/cp866.h"

namespace {

// "plan.csv" with ".hours": "plan.hours.csv".
std::string Beside(std::string_view utf8, std::string_view suffix) {
  // The length of the bare name marks where the extension starts: for "plan.csv" it is 4, so
  // ".csv" goes back after the suffix, and a name without an extension just ends in the suffix.
  const std::string bare = WithExtension(utf8, "");
  return bare + std::string(suffix) + std::string(utf8.substr(bare.size()));
}

// The folder for a file of its own: the target's, or $TMPDIR (else /tmp)
// for standard output.
std::string OwnFolder(const FileName& target) {
  if (!target.IsStandardStream()) {
    const std::string folder = std::filesystem::path(target.Utf8).parent_path();
    // A bare file name has an empty parent path, which could not be opened as a folder.
    return folder.empty() ? "." : folder;
  }
  const char* folder = ::getenv("TMPDIR");
  return folder == nullptr || *folder == '\0' ? "/tmp" : folder;
}

}  // namespace

PlanFiles::PlanFiles(const ::FileName& target, bool programText) : target_(target) {
  // The plan's own file is opened at once, so a refused target shows in WriteFailure before any
  // planning. Find cannot give nullptr here, as the empty suffix takes target_ as it is.
  PlanFile* own = Find("");
  if (programText && own->Output->ToTerminal())
    own->Utf8 = std::make_unique<Utf8Blocks>(*own->Output);
}

PlanFiles::~PlanFiles() {
  for (const auto& [suffix, file] : files_) {
    if (!file.OwnUtf8.empty()) ::unlink(file.OwnUtf8.c_str());
  }
}

// Gives nullptr for a further file when the target is standard output, or when the name made for
// it is refused. The pointer stays good as more files are added, since std::map does not move its
// entries.
PlanFiles::PlanFile* PlanFiles::Find(std::string_view suffix) {
  if (!suffix.empty() && target_.IsStandardStream()) return nullptr;
  auto found = files_.find(suffix);
  if (found != files_.end()) return &found->second;
  const std::optional<::FileName> name =
      suffix.empty() ? target_ : NameOnCommandLine(Beside(target_.Utf8, suffix));
  if (!name) return nullptr;
  found = files_.try_emplace(std::string(suffix)).first;
  found->second.Output = std::make_unique<OutputFile>(*name);
  return &found->second;
}

BlockDestination* PlanFiles::Destination(std::string_view suffix) {
  PlanFile* file = Find(suffix);
  if (file == nullptr) return nullptr;
  if (file->Utf8) return file->Utf8.get();
  return file->Output.get();
}

std::string PlanFiles::FileName(std::string_view suffix) {
  PlanFile* file = Find(suffix);
  return file == nullptr ? std::string() : file->Output->Name();
}

// Makes the file once per suffix and gives the same name on later calls. An empty result means
// there is no such file; if it could not be created, the reason is kept for WriteFailure.
std::string PlanFiles::OwnFile(std::string_view suffix) {
  PlanFile* file = Find(suffix);
  if (file == nullptr) return {};
  if (file->OwnUtf8.empty()) {
    // Signals are held back before the file exists, so that none can end the program between its
    // creation and its removal.
    if (!deferral_) deferral_.emplace();
    const std::string folder = OwnFolder(target_);
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string name;
    const int descriptor =
        folderDescriptor < 0
            ? -1
            : CreateTemporaryFile(folderDescriptor, kTemporaryExtension, true, name);
    // errno is read before the folder is closed below, as that call could overwrite it.
    if (descriptor < 0) {
      // Named by its folder, the one place the user can change ($TMPDIR
      // for standard output).
      systemError_ = errno;
      ownFailure_ = Fault{FaultKind::WriteFile, Utf8ToCp866(folder + "/").value_or(folder)};
    }
    if (descriptor >= 0) {
      ::close(descriptor);
      file->OwnUtf8 = (std::filesystem::path(folder) / name).string();
    }
    if (folderDescriptor >= 0) ::close(folderDescriptor);
  }
  const std::optional<std::string> cp866 = Utf8ToCp866(file->OwnUtf8);
  return cp866 ? *cp866 : std::string();
}

Failure PlanFiles::WriteFailure() const {
  for (const auto& [suffix, file] : files_) {
    if (Failure failure = file.Output->WriteFailure()) return failure;
  }
  return ownFailure_;
}

// Searches in the same order as WriteFailure, so that the reason belongs to the failure reported
// there.
int PlanFiles::SystemError() const {
  for (const auto& [suffix, file] : files_) {
    if (file.Output->WriteFailure()) return file.Output->SystemError();
  }
  return systemError_;
}

Failure PlanFiles::Finish() {
  for (auto& [suffix, file] : files_) {
    // Must come before the output's own Finish, since the converter writes into that output.
    if (file.Utf8) file.Utf8->Finish();
    if (file.OwnUtf8.empty()) continue;
    const InputFile own{{file.OwnUtf8, *Utf8ToCp866(file.OwnUtf8)}, false, std::nullopt};
    if (Failure failure = CopyInto(*file.Output, own, Conversion::Bytes)) return failure;
  }
  for (auto& [suffix, file] : files_) {
    if (Failure failure = file.Output->Finish()) return failure;
  }
  return std::nullopt;
}
