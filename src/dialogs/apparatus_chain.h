// The chain of dialogs for one apparatus: the stage dialog (name and one or
// several apparatus on the stage), then as the answers lead, the working
// mode of the parallel apparatus, the stage's apparatus count and batch
// number, the repair data, and the working time for each product. Every
// dialog is titled "АППАРАТ " and the name as stored when it is built, and
// says at its top right which apparatus of how many it is for ("2 из 3"); what
// a dialog stores stays stored whatever happens later in the chain, and a
// Cancel ends the chain (in the working times: goes on to the next product).
#pragma once

#include <string>

#include "dialogs/data_dialog.h"
#include "plant/plant_data.h"
#include "tui/application.h"

// The whole chain for one apparatus (1..), from its stage dialog.
void EditApparatus(tui::Application& app, PlantData& plant, int apparatusNumber);
// The repair data of one apparatus, then its working times for products
// 1..ProductCount.
void EditRepairData(tui::Application& app, PlantData& plant, int apparatusNumber);

// The title of every dialog of the chain.
std::string ApparatusTitle(const PlantData& plant, int apparatusNumber);
// Which apparatus of how many a dialog of the chain is for ("2 из 3"), at
// the right of its first row.
DialogNote ApparatusOfCount(const PlantData& plant, int apparatusNumber, int dialogWidth);
