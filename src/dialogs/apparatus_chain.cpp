// The first three dialogs of an apparatus's chain, which set its stage
// arrangement: one apparatus (fields 1 to 4 all 0), several working
// synchronously (1, 2, 0, 0), or several with a shift (1, 1, n, k with
// 0 < k <= n).
#include "dialogs/apparatus_chain.h"

#include <cstdint>

#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "dialogs/help_sections.h"
#include "numbers/number_text.h"
#include "text/cp866.h"

namespace {

// A radio choice from a stored flag; a value that names no button marks none.
std::int16_t ChoiceOf(Real stored, int buttons) {
  // The range is tested on the 32-bit value before the cast, because a large stored number cut to
  // 16 bits first could land on a valid button: 65536 would become 0. With 2 buttons, 0 and 1 pass
  // through, while 2 or -1 gives -1.
  const std::int32_t rounded = RoundReal(stored);
  return rounded >= 0 && rounded < buttons ? static_cast<std::int16_t>(rounded) : -1;
}

// A whole number of the stage as the dialog shows it, held in 16 bits.
std::string StageNumberText(Real stored) {
  return IntegerText(static_cast<std::int16_t>(RoundReal(stored)), 0);
}

// Asks for the stage's apparatus count n and this apparatus's batch number k, the last step of the
// arrangement with a shift. Both inputs are bound straight to the plant's record, so a Cancel puts
// back n and k, but the flag and the mode stored by the two dialogs before it stay.
void EditStageBatch(tui::Application& app, PlantData& plant, int apparatusNumber) {
  ApparatusRecord& apparatus = plant.Apparatus[apparatusNumber];
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = ApparatusTitle(plant, apparatusNumber),
      .Inputs = {{.Label = Cp866("Число аппаратов на стадии"),
                  .LabelBounds = {2, 2, 47, 3},
                  .Bounds = {3, 3, 47, 4},
                  .Binding = BindReal(apparatus.StageUnits, StageNumberText(apparatus.StageUnits),
                                      Cp866("~\"Число аппаратов на стадии\"~"))},
                 {.Label = Cp866("Номер партии через аппарат"),
                  .LabelBounds = {2, 4, 55, 5},
                  .Bounds = {3, 5, 47, 6},
                  .Binding = BindReal(apparatus.BatchNumber, StageNumberText(apparatus.BatchNumber),
                                      Cp866("~\"Номер партии через аппарат\"~"))}},
      .ButtonRow = 14,
      // The batch number is what the user corrects when the two disagree.
      .TestsAfterOk = {{1,
                        [&apparatus]() -> InputFailure {
                          // The test reads the record, not the typed texts, since the inputs have
                          // already been stored when it runs. With 3 apparatus on the stage, batch
                          // numbers 1 to 3 pass, and 0 or 4 is refused.
                          if (apparatus.BatchNumber > 0 &&
                              apparatus.BatchNumber <= apparatus.StageUnits) {
                            return std::nullopt;
                          }
                          // With a count below 1 no batch number can pass, so the hint then asks
                          // for a valid count instead of naming an empty range such as "1 to 0".
                          const std::string expected =
                              apparatus.StageUnits >= 1
                                  ? Cp866("Нужно число от 1 до ") +
                                        StageNumberText(apparatus.StageUnits)
                                  : Cp866("Аппаратов на стадии должно быть 1 и более");
                          return InputProblem{Cp866("~\"Номер партии не совпадает\"~"), expected};
                        }}},
      .Notes = {ApparatusOfCount(plant, apparatusNumber, 60)},
      .Help = HelpSection::kStageArrangement};
  // The repair data follow only a completed arrangement; a Cancel here ends the chain.
  if (RunDataDialog(app, dialog)) EditRepairData(app, plant, apparatusNumber);
}

// Chooses between the two several-apparatus arrangements. EditApparatus has already stored
// ParallelFlag = 1 before calling this, so only the mode and the two stage numbers are settled
// from here on.
void EditParallelMode(tui::Application& app, PlantData& plant, int apparatusNumber) {
  ApparatusRecord& apparatus = plant.Apparatus[apparatusNumber];
  // Mode 2 (synchronously) is the second button; 1, 0 and any other stored
  // value mark the first, so one button is always marked.
  std::int16_t synchronous = RoundReal(apparatus.ParallelMode) == 2 ? 1 : 0;
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = ApparatusTitle(plant, apparatusNumber),
      .Inputs = {{.Label = Cp866("Режим работы параллельных аппаратов"),
                  .LabelBounds = {6, 3, 45, 4},
                  .Bounds = {2, 5, 48, 7},
                  .Choices = {Cp866("Аппараты работают со сдвигом"),
                              Cp866("Аппараты работают синхронно")},
                  .Binding = BindChoice(synchronous)}},
      .ButtonRow = 14,
      .Notes = {ApparatusOfCount(plant, apparatusNumber, 60)},
      .Help = HelpSection::kStageArrangement};
  // The radio cluster is bound to the local choice, not to the record, so a Cancel leaves
  // ParallelMode as it was stored, including a value that neither button stands for.
  if (!RunDataDialog(app, dialog)) return;
  // Synchronous work has no count or batch number, so what an earlier arrangement left is cleared:
  // 1, 1, 3, 2 becomes 1, 2, 0, 0.
  if (synchronous == 1) {
    apparatus.ParallelMode = 2;
    apparatus.StageUnits = apparatus.BatchNumber = 0;
    EditRepairData(app, plant, apparatusNumber);
  } else {
    // The mode is stored before the next dialog opens and stays if that dialog is cancelled.
    // StageUnits and BatchNumber are not reset, so the next dialog offers their previous values.
    apparatus.ParallelMode = 1;
    EditStageBatch(app, plant, apparatusNumber);
  }
}

}  // namespace

// The name tables are indexed by the apparatus number itself, counted from 1. Each dialog takes
// its title when its description is made, so a name changed in the first dialog appears in the
// titles of the following ones.
std::string ApparatusTitle(const PlantData& plant, int apparatusNumber) {
  return Cp866("АППАРАТ ") + plant.ApparatusNames[apparatusNumber];
}

DialogNote ApparatusOfCount(const PlantData& plant, int apparatusNumber, int dialogWidth) {
  // In CP866 a character is one byte, so the text's size is also its width on the screen.
  const std::string text =
      IntegerText(apparatusNumber, 0) + Cp866(" из ") + IntegerText(plant.ApparatusCount, 0);
  const int width = static_cast<int>(text.size()) + 1;  // and the blank a label draws first
  // The right edge stays two columns inside the dialog and the left edge moves with the text. For
  // "2 из 3" in a dialog 60 wide, the width is 6 + 1 = 7 and the note spans columns 51 to 58.
  return {{dialogWidth - 2 - width, 1, dialogWidth - 2, 2}, text};
}

// The name is bound to the plant's table, while the one-or-several answer goes to a local and
// reaches the record only in the switch after Ok. That switch also decides which dialog comes
// next.
void EditApparatus(tui::Application& app, PlantData& plant, int apparatusNumber) {
  ApparatusRecord& apparatus = plant.Apparatus[apparatusNumber];
  std::int16_t several = ChoiceOf(apparatus.ParallelFlag, 2);
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = ApparatusTitle(plant, apparatusNumber),
      .Inputs = {{.Label = Cp866("Номер аппарата по схеме"),
                  .LabelBounds = {2, 2, 47, 3},
                  .Bounds = {3, 3, 47, 4},
                  .MaxLength = kApparatusNameWidth,
                  .Binding = BindName(plant.ApparatusNames[apparatusNumber], kApparatusNameWidth)},
                 {.Label = Cp866("Наличие параллельных аппаратов"),
                  .LabelBounds = {6, 5, 45, 6},
                  .Bounds = {2, 7, 48, 9},
                  .Choices = {Cp866("Один аппарат на стадии"),
                              Cp866("Несколько аппаратов на стадии")},
                  .Binding = BindChoice(several)}},
      .ButtonRow = 14,
      .Notes = {ApparatusOfCount(plant, apparatusNumber, 60)},
      .Help = HelpSection::kStageArrangement};
  // By now a Cancel has put the name back, and the local choice is dropped, so the plant is as it
  // was before the dialog.
  if (!RunDataDialog(app, dialog)) return;
  switch (several) {
    case 0:
      // A single apparatus needs all four fields at 0, so leftovers of an earlier parallel
      // arrangement are cleared before the chain goes on.
      apparatus.ParallelFlag = apparatus.ParallelMode = 0;
      apparatus.StageUnits = apparatus.BatchNumber = 0;
      EditRepairData(app, plant, apparatusNumber);
      return;
    case 1:
      // Only the flag is settled here. If the mode dialog is then cancelled, the flag stays 1
      // beside the mode and stage numbers stored earlier.
      apparatus.ParallelFlag = 1;
      EditParallelMode(app, plant, apparatusNumber);
      return;
    default:  // no button marked: the name alone is stored
      return;
  }
}

// EditApparatus reports no result, so a Cancel ends the chain of one apparatus only and the loop
// goes on to the next. The caller must keep count within the plant's tables.
void EditAllApparatus(tui::Application& app, PlantData& plant, int count) {
  for (int apparatus = 1; apparatus <= count; ++apparatus) EditApparatus(app, plant, apparatus);
}
