/*
 * Keeps one open output per suffix, started on first use and finished together in Deliver. The
 * constructor starts the plan's own file under the empty suffix.
 */
#include "cli/straight_outputs.h"

#include <optional>

StraightOutputs::StraightOutputs(const ::FileName& target) : target_(target) { Find(""); }

StraightOutputs::File& StraightOutputs::Find(std::string_view suffix) {
  auto found = files_.find(suffix);
  if (found == files_.end()) {
    // The suffix is ASCII: the name beside the target has a code page 866 form as the target has.
    const ::FileName name =
        suffix.empty() ? target_
                       : ::FileName{Beside(target_.Utf8, suffix), Beside(target_.Cp866, suffix)};
    // Map entries stay where they are when others are added, so the pointers given out by
    // Destination remain valid.
    found = files_.try_emplace(std::string(suffix), name).first;
  }
  return found->second;
}

BlockDestination* StraightOutputs::Destination(std::string_view suffix) { return &Find(suffix); }

std::string StraightOutputs::FileName(std::string_view suffix) {
  return suffix.empty() ? target_.Cp866 : Beside(target_.Cp866, suffix);
}

// The entry exists since the constructor; only the plan's own file is asked.
Failure StraightOutputs::Made() const { return files_.at("").Output().Refused(); }

Failure StraightOutputs::Deliver() {
  // The empty suffix sorts first, so the plan's own file is finished before those beside it.
  for (auto& [suffix, file] : files_) {
    if (Failure failure = file.Output().Finish()) return failure;
  }
  return std::nullopt;
}
