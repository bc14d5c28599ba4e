// The question after every repair calculation, whether the running hours it
// produced stay in the plant data: Y or y keeps them (as Cancel does), N or
// n puts back the hours from before the calculation; any other answer, the
// empty one included, is refused and asked again. The input line shows the
// answer confirmed last.
#pragma once

#include <string>

#include "plant/plant_data.h"
#include "plant/saved_run_hours.h"
#include "tui/application.h"

void ConfirmRunHours(tui::Application& app, PlantData& plant, const SavedRunHours& saved,
                     std::string& runHoursAnswer);
