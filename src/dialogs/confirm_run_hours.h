// The question after every repair calculation, whether the running hours it
// produced stay in the plant data: Y or Д keeps them (as Cancel does), N or
// Т puts back the hours from before the calculation (either case); any
// other answer, the empty one and Н included, is refused with the answers
// it takes and asked again. The dialog says which answers it takes; the
// input line shows the answer confirmed last.
#pragma once

#include <string>

#include "plant/plant_data.h"
#include "plant/saved_run_hours.h"
#include "tui/application.h"

void ConfirmRunHours(tui::Application& app, PlantData& plant, const SavedRunHours& saved,
                     std::string& runHoursAnswer);
