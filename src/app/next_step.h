// The order of a first session, as the program says it: before a command
// that cannot run yet on the plant data it has (the products' or the
// apparatus's dialogs of a plant without them), why and what to do first;
// after a dialog that makes the next step possible, that step, for the
// status line.
#pragma once

#include <optional>
#include <string>

#include "plant/plant_data.h"
#include "tui/event.h"

// The three lines of the box before a command that needs data the plant
// does not have yet (code page 866, "~" markers).
struct MissingStep {
  std::string Line1;
  std::string Line2;
  std::string Line3;
};

// Nothing when the command can run on the plant as it is.
std::optional<MissingStep> StepMissingFor(const PlantData& plant, tui::Command command);
// The step that the command's dialog has made possible and that is still to
// do (products or apparatus without a name yet; the calculation of a plant
// not yet in a data file), or nothing.
std::optional<std::string> NextStepAfter(const PlantData& plant, tui::Command command,
                                         bool hasDataFile);
