// The companion file of a data file: the plant data that the data file's
// layout cannot hold, as the companion document (companion/companion_json.h)
// in UTF-8, beside the data file under its base name with ".plan.json"
// ("dated.dat" has "dated.plan.json"). A data file without one is a plant
// without a calendar.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "companion/companion_json.h"
#include "failure/failure.h"
#include "plant/plant_data.h"

// The companion file's name (code page 866, as the data file's).
std::string CompanionFileName(std::string_view dataFileName);

// Reads the companion file of the data file into the plant: no file, no
// companion data. A file that cannot be read or holds a wrong document
// leaves the plant without companion data and gives the problem.
std::optional<CompanionProblem> ReadCompanionFile(PlantData& plant, std::string_view dataFileName);

// Writes the plant's companion data beside the data file as a save writes
// the data file. A plant without companion data writes none, and leaves a
// companion file in place unless it reads as companion data (which the
// plant no longer has: it becomes an empty document); one that does not
// read is the user's text, never written over by nothing. A new file gets
// `newFileBits` when given, else the bits any new file gets.
Failure WriteCompanionFile(const PlantData& plant, std::string_view dataFileName,
                           std::optional<unsigned> newFileBits = std::nullopt);
