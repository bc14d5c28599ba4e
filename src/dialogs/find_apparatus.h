// An apparatus found by the name the user typed, as the dialogs that work on
// one apparatus find it.
#pragma once

#include <string>

#include "plant/plant_data.h"

// The last apparatus of 1..ApparatusCount whose stored name is the padded
// key exactly (case and blanks count), or 0.
int FindApparatus(const PlantData& plant, const std::string& key);

// The same with letter case ignored (Latin and Cyrillic; blanks count).
int FindApparatusAnyCase(const PlantData& plant, const std::string& key);
