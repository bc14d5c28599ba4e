// The data file named on the command line, read as the screen reads it,
// with its companion file (none for a plant read from a stream).
#pragma once

#include <optional>
#include <vector>

#include "cli/input_file.h"
#include "cli/plant_checks.h"
#include "plant/plant_data.h"

// Reads the input into `plant`; false, the problem reported with the file
// and the line that failed, when it cannot be read. A companion file that
// does not read is reported with its line and leaves the plant without its
// calendar; `companionRefused`, when given, says so. The old text of a
// save over the file that did not end is put back first, and said so; a
// file whose old text could not be put back is not read.
bool ReadPlantFile(const InputFile& input, PlantData& plant, bool* companionRefused = nullptr);

// Opens the data file under the name and reads it: nothing, the problem
// reported, when either fails.
std::optional<InputFile> ReadPlantFile(const FileName& name, PlantData& plant,
                                       bool* companionRefused = nullptr);

// Whether the plant's calendar dates its plan; false, the reason reported
// with the data file's heading line, when it has none or cannot.
bool CanDate(const FileName& name, const PlantData& plant);

// Reports each problem with the file and its line; a problem on a line past
// the end of a file that ends early says so instead of naming that line.
// True when there were none.
bool ReportProblems(const InputFile& input, const std::vector<PlantProblem>& problems);
