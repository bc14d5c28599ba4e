// " ПРАВКА ПО АППАРАТУ ": one apparatus found by its name, then its chain.
#include "dialogs/apparatus_chain.h"
#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "plant/cp866.h"

namespace {

// The last apparatus of 1..ApparatusCount whose stored name is the padded
// key exactly (case and blanks count), or 0.
int FindApparatus(const PlantData& plant, const std::string& key) {
  int found = 0;
  for (int j = 1; j <= plant.ApparatusCount; ++j) {
    if (plant.ApparatusNames[j] == key) found = j;
  }
  return found;
}

}  // namespace

void CorrectApparatus(tui::Application& app, PlantData& plant, std::string& correctionName) {
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = Cp866(" ПРАВКА ПО АППАРАТУ "),
      .Controls = {InputLineControl({3, 3, 47, 4}, kApparatusNameWidth),
                   LabelControl({2, 2, 47, 3}, Cp866("Введите номер корректируемого аппарата"), 0)},
      .ButtonRow = 14};
  tui::TransferData record = {correctionName};
  int found = 0;
  // Every Ok keeps the name as typed, also one that finds nothing.
  const StoreStep steps[] = {{0, [&](const tui::TransferData& typed) -> std::optional<std::string> {
                                correctionName = FieldText(typed, 0);
                                found = FindApparatus(
                                    plant, PadToWidth(correctionName, kApparatusNameWidth));
                                if (found != 0) return std::nullopt;
                                return Cp866("~\"Номер аппарата неверный\"~");
                              }}};
  if (RunDataDialog(app, dialog, record, steps)) EditApparatus(app, plant, found);
}
