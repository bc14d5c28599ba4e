// The data entry dialogs of the plant: the general information, the products
// one after another, the apparatus one after another through their chain of
// dialogs, and the correction of one apparatus found by its name. Each
// follows the pattern of data_dialog.h and stores into the plant data as it
// converts.
#pragma once

#include <string>

#include "plant/plant_data.h"
#include "tui/application.h"

void EditGeneralInfo(tui::Application& app, PlantData& plant);
// Products 1..count, nothing when count is 0 or less.
void EditAllProducts(tui::Application& app, PlantData& plant, int count);
// Apparatus 1..count, nothing when count is 0 or less.
void EditAllApparatus(tui::Application& app, PlantData& plant, int count);
// The plant's working calendar; an empty start date leaves the plant without one.
void EditPlanCalendar(tui::Application& app, PlantData& plant);
// The three durations of the events of one apparatus, found by its name
// (`name`: the name typed last, as for the correction).
void EditRepairDurations(tui::Application& app, PlantData& plant, std::string& name);
// `correctionName` is the dialog's record: the name confirmed last, as typed.
void CorrectApparatus(tui::Application& app, PlantData& plant, std::string& correctionName);
