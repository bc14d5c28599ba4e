/*
 * Keeps one scratch file per suffix, the empty suffix being the plan's own file, and copies them
 * to their real names at the end. A format either writes blocks through Destination or fills the
 * file itself under the name from FileName. Deliver comes last, since it closes the writers.
 */
#include "cli/scratch_outputs.h"

#include "cli/output_file.h"

ScratchOutputs::Scratch* ScratchOutputs::Find(std::string_view suffix) {
  // Standard output has no name to put other files beside, so they get no scratch file.
  if (!suffix.empty() && target_.IsStandardStream()) return nullptr;
  auto found = made_.find(suffix);
  if (found == made_.end()) found = made_.try_emplace(std::string(suffix)).first;
  return &found->second;
}

BlockDestination* ScratchOutputs::Destination(std::string_view suffix) {
  Scratch* scratch = Find(suffix);
  if (scratch == nullptr) return nullptr;
  // The writer is opened on the first request only; a later one for the same suffix continues the
  // same file.
  if (!scratch->Writer) {
    scratch->Writer.emplace(scratch->File.Name());
    scratch->Blocks.emplace(*scratch->Writer);
  }
  return &*scratch->Blocks;
}

std::string ScratchOutputs::FileName(std::string_view suffix) {
  Scratch* scratch = Find(suffix);
  return scratch == nullptr ? std::string() : scratch->File.Name();
}

Failure ScratchOutputs::Made() const {
  for (const auto& [suffix, scratch] : made_) {
    if (Failure failure = scratch.File.Made()) return failure;
  }
  return std::nullopt;
}

Failure ScratchOutputs::Deliver() {
  for (auto& [suffix, scratch] : made_) {
    // Closed before the file is read back for copying. A file filled by its name has no writer
    // here.
    if (scratch.Writer && !scratch.Writer->Close()) {
      return Fault{FaultKind::WriteFile, scratch.File.Name()};
    }
    const std::optional<::FileName> target =
        suffix.empty() ? target_ : NameOnCommandLine(Beside(target_.Utf8, suffix));
    if (!target) return Fault{FaultKind::WriteFile, scratch.File.Name()};
    OutputFile output(*target);
    const Failure copied =
        CopyInto(output, scratch.File.Name(), suffix.empty() ? conversion_ : Conversion::Bytes);
    const Failure finished = output.Finish();
    // Finish runs even after a failed copy, but the copy's failure is the one reported.
    if (copied || finished) return copied ? copied : finished;
  }
  return std::nullopt;
}
