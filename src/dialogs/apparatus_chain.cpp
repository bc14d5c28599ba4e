// The first three dialogs of an apparatus's chain, which set its stage
// arrangement: one apparatus (fields 1 to 4 all 0), several working
// synchronously (1, 2, 0, 0), or several with a shift (1, 1, n, k with
// 0 < k <= n).
#include "dialogs/apparatus_chain.h"

#include <cstdint>

#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "dialogs/name_step.h"
#include "plant/cp866.h"
#include "plant/number_text.h"

namespace {

// A radio choice from a stored flag; a value that names no button marks none.
std::int16_t ChoiceOf(Real stored, int buttons) {
  const std::int32_t rounded = RoundReal(stored);
  return rounded >= 0 && rounded < buttons ? static_cast<std::int16_t>(rounded) : -1;
}

// A whole number of the stage as the dialog shows it, held in 16 bits.
std::string StageNumberText(Real stored) {
  return IntegerText(static_cast<std::int16_t>(RoundReal(stored)), 0);
}

void EditStageBatch(tui::Application& app, PlantData& plant, int i) {
  ApparatusRecord& apparatus = plant.Apparatus[i];
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = ApparatusTitle(plant, i),
      .Controls = {InputLineControl({3, 3, 47, 4}, 128), InputLineControl({3, 5, 47, 6}, 128),
                   LabelControl({2, 2, 47, 3}, Cp866("Число аппаратов на стадии"), 0),
                   LabelControl({2, 4, 55, 5}, Cp866("Номер партии через аппарат"), 1)},
      .ButtonRow = 14};
  tui::TransferData record = {StageNumberText(apparatus.StageUnits),
                              StageNumberText(apparatus.BatchNumber)};
  const StoreStep steps[] = {
      StoreReal(0, apparatus.StageUnits, Cp866("~\"Число аппаратов на стадии\"~")),
      StoreReal(1, apparatus.BatchNumber, Cp866("~\"Номер партии через аппарат\"~")),
      // The batch number is what the user corrects when the two disagree.
      {1, [&apparatus](const tui::TransferData&) -> std::optional<std::string> {
         if (apparatus.BatchNumber > 0 && apparatus.BatchNumber <= apparatus.StageUnits) {
           return std::nullopt;
         }
         return Cp866("~\"Номер партии не совпадает\"~");
       }}};
  if (RunDataDialog(app, dialog, record, steps)) EditRepairData(app, plant, i);
}

void EditParallelMode(tui::Application& app, PlantData& plant, int i) {
  ApparatusRecord& apparatus = plant.Apparatus[i];
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = ApparatusTitle(plant, i),
      .Controls = {RadioButtonsControl({2, 5, 48, 7}, {Cp866("Аппараты работают со сдвигом"),
                                                       Cp866("Аппараты работают синхронно")}),
                   LabelControl({6, 3, 45, 4}, Cp866("Режим работы параллельных аппаратов"), 0)},
      .ButtonRow = 14};
  // Mode 2 (synchronously) is the second button; 1, 0 and any other stored
  // value mark the first, so one button is always marked.
  tui::TransferData record = {
      static_cast<std::int16_t>(RoundReal(apparatus.ParallelMode) == 2 ? 1 : 0)};
  if (!RunDataDialog(app, dialog, record, {})) return;
  if (FieldChoice(record, 0) == 1) {
    apparatus.ParallelMode = 2;
    apparatus.StageUnits = apparatus.BatchNumber = 0;
    EditRepairData(app, plant, i);
  } else {
    apparatus.ParallelMode = 1;
    EditStageBatch(app, plant, i);
  }
}

}  // namespace

std::string ApparatusTitle(const PlantData& plant, int i) {
  return Cp866("АППАРАТ ") + plant.ApparatusNames[i];
}

void EditApparatus(tui::Application& app, PlantData& plant, int i) {
  ApparatusRecord& apparatus = plant.Apparatus[i];
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = ApparatusTitle(plant, i),
      .Controls = {InputLineControl({3, 3, 47, 4}, kApparatusNameWidth),
                   LabelControl({2, 2, 47, 3}, Cp866("Номер аппарата по схеме"), 0),
                   RadioButtonsControl({2, 7, 48, 9}, {Cp866("Один аппарат на стадии"),
                                                       Cp866("Несколько аппаратов на стадии")}),
                   LabelControl({6, 5, 45, 6}, Cp866("Наличие параллельных аппаратов"), 2)},
      .ButtonRow = 14};
  tui::TransferData record = {plant.ApparatusNames[i], ChoiceOf(apparatus.ParallelFlag, 2)};
  const StoreStep steps[] = {StoreName(0, plant.ApparatusNames[i], kApparatusNameWidth)};
  if (!RunDataDialog(app, dialog, record, steps)) return;
  switch (FieldChoice(record, 1)) {
    case 0:
      apparatus.ParallelFlag = apparatus.ParallelMode = 0;
      apparatus.StageUnits = apparatus.BatchNumber = 0;
      EditRepairData(app, plant, i);
      return;
    case 1:
      apparatus.ParallelFlag = 1;
      EditParallelMode(app, plant, i);
      return;
    default:  // no button marked: the name alone is stored
      return;
  }
}

void EditAllApparatus(tui::Application& app, PlantData& plant, int count) {
  for (int i = 1; i <= count; ++i) EditApparatus(app, plant, i);
}
