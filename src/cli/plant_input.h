// The data file named on the command line, read as the screen reads it.
#pragma once

#include "cli/file_name.h"
#include "plant/plant_data.h"

// Reads the file into `plant`; false, the problem reported with the file
// and the line that failed, when it cannot be read.
bool ReadPlantFile(const FileName& name, PlantData& plant);
