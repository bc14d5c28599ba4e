// The last dialogs of an apparatus's chain: its repair data, then its
// working time for each product.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/apparatus_chain.h"
#include "dialogs/data_dialog.h"
#include "dialogs/help_sections.h"
#include "numbers/number_text.h"
#include "text/cp866.h"

namespace {

// The repair data in the order of the dialog's lines: the field, its label
// and the message when its text does not convert.
struct RepairField {
  // A pointer to member, so one table serves whichever apparatus is being edited.
  Real ApparatusRecord::*Member;
  const char* Label;
  const char* Message;
};

// The order here is the order on screen, since EditRepairData gives each entry the next pair of
// rows.
const RepairField kRepairFields[] = {
    {&ApparatusRecord::ServiceInterval, "Расстояние между ТО (если нет, то ~0~) [ч]",
     "~\"Расстояние между ТО\"~"},
    {&ApparatusRecord::RepairPeriod, "Межремонтный период [ч]", "~\"Межремонтный период\"~"},
    {&ApparatusRecord::RepairCycle, "Межремонтный цикл [ч]", "~\"Межремонтный цикл\"~"},
    {&ApparatusRecord::RunHours, "Предыдущая наработка [ч]", "~\"Предыдущая наработка\"~"},
};

// Ok and Cancel alike go on to the next product.
void EditWorkTime(tui::Application& app, PlantData& plant, int apparatusNumber, int product) {
  // The hours are bound straight to the plant's WorkTime entry for this apparatus and product, and
  // the dialog's result is dropped.
  RunDataDialog(app,
                {.Bounds = {10, 3, 69, 14},
                 .Title = ApparatusTitle(plant, apparatusNumber),
                 .Inputs = {{.Label = Cp866("Время работы аппарата для пр.-") +
                                      plant.ProductNames[product] + Cp866("[ч]"),
                             .LabelBounds = {2, 2, 55, 3},
                             .Bounds = {3, 3, 47, 4},
                             .Binding = BindReal(plant.Apparatus[apparatusNumber].WorkTime[product],
                                                 Cp866("~\"Время работы аппарата\"~"))}},
                 .ButtonRow = 7,
                 .Notes = {ApparatusOfCount(plant, apparatusNumber, 59)},
                 .Help = HelpSection::kDataEntry});
}

}  // namespace

// Runs the repair data dialog first and, once it is confirmed, one working time dialog for each
// product of the plant.
void EditRepairData(tui::Application& app, PlantData& plant, int apparatusNumber) {
  ApparatusRecord& apparatus = plant.Apparatus[apparatusNumber];
  DialogDescription dialog = {.Bounds = {10, 3, 69, 18},
                              .Title = ApparatusTitle(plant, apparatusNumber),
                              .ButtonRow = 12,
                              .Notes = {ApparatusOfCount(plant, apparatusNumber, 59)},
                              .Help = HelpSection::kDataEntry};
  // Each field takes two rows, the label above its input: labels at 2, 4, 6 and 8, inputs at 3, 5,
  // 7 and 9, which leaves the button row at 12 free. A fifth entry would put its input at 11.
  int row = 2;
  for (const RepairField& field : kRepairFields) {
    dialog.Inputs.push_back({.Label = Cp866(field.Label),
                             .LabelBounds = {2, row, 55, row + 1},
                             .Bounds = {3, row + 1, 47, row + 2},
                             .Binding = BindReal(apparatus.*field.Member, Cp866(field.Message))});
    row += 2;
  }
  // Cancel ends the chain here, so no working times are asked for.
  if (!RunDataDialog(app, dialog)) return;
  // Products count from 1; with a ProductCount of 0 or less the loop asks nothing.
  for (int product = 1; product <= plant.ProductCount; ++product) {
    EditWorkTime(app, plant, apparatusNumber, product);
  }
}
