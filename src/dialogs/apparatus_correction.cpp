// " ПРАВКА ПО АППАРАТУ ": one apparatus found by its name, then its chain.
#include <string>
#include <vector>

#include "dialogs/apparatus_chain.h"
#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "dialogs/find_apparatus.h"
#include "dialogs/help_sections.h"
#include "text/cp866.h"

namespace {

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The names of the plant's apparatus to pick from, in columns: the number
// (1..) of the one picked, or 0 when cancelled.
int PickApparatus(tui::Application& app, const PlantData& plant, const std::string& typed) {
  std::vector<std::string> names;
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    const std::string name = Trimmed(plant.ApparatusNames[apparatus]);
    names.push_back(name.empty() ? Cp866("N ") + std::to_string(apparatus) : name);
  }
  std::int16_t picked = 0;
  const DialogDescription dialog = {
      .Bounds = {5, 2, 75, 23},
      .Title = Cp866(" ПРАВКА ПО АППАРАТУ "),
      .Inputs = {{.Label = Cp866("Нет аппарата \"") + Trimmed(typed) + Cp866("\"; выберите:"),
                  .LabelBounds = {2, 1, 66, 2},
                  .Bounds = {2, 2, 68, 16},
                  .Choices = names,
                  .Binding = BindChoice(picked)}},
      .ButtonRow = 17,
      .Help = HelpSection::kDataEntry};
  if (!RunDataDialog(app, dialog)) return 0;
  return picked + 1;
}

}  // namespace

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
      // A name not found offers the list; its Cancel is the error.
      .TestsAfterOk = {{0,
                        [&]() -> InputFailure {
                          found = FindApparatusAnyCase(
                              plant, PadToWidth(correctionName, kApparatusNameWidth));
                          if (found == 0) found = PickApparatus(app, plant, correctionName);
                          if (found != 0) return std::nullopt;
                          return InputProblem{Cp866("~\"Номер аппарата неверный\"~"),
                                              Cp866("Введите номер по схеме или выберите")};
                        }}},
      .Help = HelpSection::kDataEntry};
  if (RunDataDialog(app, dialog)) EditApparatus(app, plant, found);
}
