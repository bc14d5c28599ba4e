// Placeholders until the data entry dialogs are built: the commands reach
// them and nothing happens.
#include "dialogs/data_entry.h"

void EditGeneralInfo(tui::Application&, PlantData&) {}
void EditAllProducts(tui::Application&, PlantData&, int) {}
void EditAllApparatus(tui::Application&, PlantData&, int) {}
void CorrectApparatus(tui::Application&, PlantData&, std::string&) {}
