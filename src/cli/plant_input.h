// The data file named on the command line, read as the screen reads it.
#pragma once

#include <optional>
#include <vector>

#include "cli/input_file.h"
#include "cli/plant_checks.h"
#include "plant/plant_data.h"

// Reads the input into `plant`; false, the problem reported with the file
// and the line that failed, when it cannot be read.
bool ReadPlantFile(const InputFile& input, PlantData& plant);

// Opens the data file under the name and reads it: nothing, the problem
// reported, when either fails.
std::optional<InputFile> ReadPlantFile(const FileName& name, PlantData& plant);

// Reports each problem with the file and its line; a problem on a line past
// the end of a file that ends early says so instead of naming that line.
// True when there were none.
bool ReportProblems(const InputFile& input, const std::vector<PlantProblem>& problems);
