// The last dialogs of an apparatus's chain: its repair data, then its
// working time for each product.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/apparatus_chain.h"
#include "dialogs/data_dialog.h"
#include "plant/number_text.h"
#include "text/cp866.h"

namespace {

// The repair data in the order of the dialog's lines: the field, its label
// and the message when its text does not convert.
struct RepairField {
  Real ApparatusRecord::*Member;
  const char* Label;
  const char* Message;
};

const RepairField kRepairFields[] = {
    {&ApparatusRecord::ServiceInterval, "Расстояние между ТО (если нет, то ~0~) [ч]",
     "~\"Расстояние между ТО\"~"},
    {&ApparatusRecord::RepairPeriod, "Межремонтный период [ч]", "~\"Межремонтный период\"~"},
    {&ApparatusRecord::RepairCycle, "Межремонтный цикл [ч]", "~\"Межремонтный цикл\"~"},
    {&ApparatusRecord::RunHours, "Предыдущая наработка [ч]", "~\"Предыдущая наработка\"~"},
};

// Ok and Cancel alike go on to the next product.
void EditWorkTime(tui::Application& app, PlantData& plant, int i, int j) {
  Real& workTime = plant.Apparatus[i].WorkTime[j];
  const DialogDescription dialog = {
      .Bounds = {10, 3, 69, 14},
      .Title = ApparatusTitle(plant, i),
      .Controls = {InputLineControl({3, 3, 47, 4}, 128),
                   LabelControl({2, 2, 55, 3},
                                Cp866("Время работы аппарата для пр.-") + plant.ProductNames[j] +
                                    Cp866("[ч]"),
                                0)},
      .ButtonRow = 7};
  tui::TransferData record = {ScientificText(workTime)};
  const StoreStep steps[] = {StoreReal(0, workTime, Cp866("~\"Время работы аппарата\"~"))};
  RunDataDialog(app, dialog, record, steps);
}

}  // namespace

void EditRepairData(tui::Application& app, PlantData& plant, int i) {
  ApparatusRecord& apparatus = plant.Apparatus[i];
  const int fieldCount = static_cast<int>(std::size(kRepairFields));
  std::vector<DialogControl> controls;
  controls.reserve(static_cast<std::size_t>(2 * fieldCount));
  for (int k = 0; k < fieldCount; ++k) {
    controls.push_back(InputLineControl({3, 3 + 2 * k, 47, 4 + 2 * k}, 128));
  }
  tui::TransferData record;
  std::vector<StoreStep> steps;
  for (int k = 0; k < fieldCount; ++k) {
    const RepairField& field = kRepairFields[k];
    controls.push_back(LabelControl({2, 2 + 2 * k, 55, 3 + 2 * k}, Cp866(field.Label), k));
    record.push_back(ScientificText(apparatus.*field.Member));
    steps.push_back(StoreReal(k, apparatus.*field.Member, Cp866(field.Message)));
  }
  const DialogDescription dialog = {.Bounds = {10, 3, 69, 18},
                                    .Title = ApparatusTitle(plant, i),
                                    .Controls = std::move(controls),
                                    .ButtonRow = 12};
  if (!RunDataDialog(app, dialog, record, steps)) return;
  for (int j = 1; j <= plant.ProductCount; ++j) EditWorkTime(app, plant, i, j);
}
