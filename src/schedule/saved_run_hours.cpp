/*
 * Copies the running hours of apparatus 1..ApparatusCount out and back, so that a stopped
 * calculation can be undone.
 */
#include "schedule/saved_run_hours.h"

void SaveRunHours(const PlantData& plant, SavedRunHours& saved) {
  for (int j = 1; j <= plant.ApparatusCount; ++j) saved[j] = plant.Apparatus[j].RunHours;
}

void RestoreRunHours(PlantData& plant, const SavedRunHours& saved) {
  for (int j = 1; j <= plant.ApparatusCount; ++j) plant.Apparatus[j].RunHours = saved[j];
}
