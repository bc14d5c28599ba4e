/*
 * Checks that the file is readable, then parses it, and reports either failure itself, so callers
 * only choose the exit status.
 */
#include "cli/plant_input.h"

#include "cli/diagnostics.h"
#include "plant/data_file.h"

bool ReadPlantFile(const FileName& name, PlantData& plant) {
  if (Failure failure = CheckReadable(name)) {
    Complain("", *failure);
    return false;
  }
  int line = 0;
  if (Failure failure = ReadDataFile(plant, name.Cp866, &line)) {
    Complain(Where(name.Utf8, line), *failure);
    return false;
  }
  return true;
}
