// " ПРАВКА ПО АППАРАТУ ": one apparatus found by its name, then its chain.
#include "dialogs/apparatus_chain.h"
#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "dialogs/find_apparatus.h"
#include "text/cp866.h"

void CorrectApparatus(tui::Application& app, PlantData& plant, std::string& correctionName) {
  int found = 0;
  // Every Ok keeps the name as typed, also one that finds nothing.
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = Cp866(" ПРАВКА ПО АППАРАТУ "),
      .Inputs = {{.Label = Cp866("Введите номер корректируемого аппарата"),
                  .LabelBounds = {2, 2, 47, 3},
                  .Bounds = {3, 3, 47, 4},
                  .MaxLength = kApparatusNameWidth,
                  .Binding = BindText(correctionName)}},
      .ButtonRow = 14,
      .TestsAfterOk = {{0, [&]() -> InputFailure {
                          found =
                              FindApparatus(plant, PadToWidth(correctionName, kApparatusNameWidth));
                          if (found != 0) return std::nullopt;
                          return Cp866("~\"Номер аппарата неверный\"~");
                        }}}};
  if (RunDataDialog(app, dialog)) EditApparatus(app, plant, found);
}
