#include "dialogs/find_apparatus.h"

int FindApparatus(const PlantData& plant, const std::string& key) {
  int found = 0;
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (plant.ApparatusNames[apparatus] == key) found = apparatus;
  }
  return found;
}
