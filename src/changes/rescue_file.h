// Where the plant data go when the program must end at once with unsaved
// changes: beside the current file "<name>.save.dat" (its ".dat" left out of
// <name>), or "batchplan.save.dat" in the working folder when there is no
// current file; when that name is taken, "<name>.save1.dat", "…save2.dat"
// and so on, so that no file is ever replaced. It gets the current file's
// permission bits, or the owner's alone when there is none.
#pragma once

#include <string>
#include <string_view>

#include "failure/failure.h"
#include "plant/plant_data.h"

// The first free name of the row above for the current file's full name
// (code page 866, empty for none).
std::string RescueFileName(std::string_view currentName);

struct RescueResult {
  std::string Name;  // the file written, or tried
  Failure Error;     // nothing when the data are in it
};

// Writes the plant under RescueFileName, safely as every data file is
// written; when that fails beside the current file, in the working folder.
RescueResult WriteRescueFile(const PlantData& plant, std::string_view currentName);
