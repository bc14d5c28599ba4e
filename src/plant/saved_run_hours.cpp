/*
 * Copies RunHours of apparatus 1..ApparatusCount into a saved array and back, and compares the
 * two; entries past ApparatusCount are neither read nor written.
 */
#include "plant/saved_run_hours.h"

void SaveRunHours(const PlantData& plant, SavedRunHours& saved) {
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus)
    saved[apparatus] = plant.Apparatus[apparatus].RunHours;
}

// With an ApparatusCount of 0 there is nothing to differ, and the answer is true.
bool HasRunHours(const PlantData& plant, const SavedRunHours& saved) {
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (plant.Apparatus[apparatus].RunHours != saved[apparatus]) return false;
  }
  return true;
}

void RestoreRunHours(PlantData& plant, const SavedRunHours& saved) {
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus)
    plant.Apparatus[apparatus].RunHours = saved[apparatus];
}
