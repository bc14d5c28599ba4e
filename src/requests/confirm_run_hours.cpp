/*
 * Asks whether the running hours changed by a repair calculation should stay, and puts the saved
 * ones back on the answer N. The dialog works on a record filled from the previous answer, a check
 * step accepts or refuses what was typed, and the plant data is touched only after the dialog has
 * closed.
 */
#include "requests/confirm_run_hours.h"

#include <optional>

#include "dialogs/data_dialog.h"
#include "plant/cp866.h"

void ConfirmRunHours(tui::Application& app, PlantData& plant, const SavedRunHours& saved,
                     std::string& runHoursAnswer) {
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = Cp866("НАРАБОТКА АППАРАТОВ "),
      .Controls = {InputLineControl({3, 3, 47, 4}, 1),
                   LabelControl({2, 2, 55, 3},
                                Cp866("Изменять значения нараб. апп. для файла данных ~(Y/N)~ "),
                                0)},
      .ButtonRow = 14};
  // No value means the answer is accepted, a text is the reason for refusing it. An empty answer
  // matches none of the four letters and is refused too.
  const StoreStep steps[] = {{0, [](const tui::TransferData& record) -> std::optional<std::string> {
                                const std::string& answer = FieldText(record, 0);
                                if (answer == "Y" || answer == "y" || answer == "N" ||
                                    answer == "n")
                                  return std::nullopt;
                                return Cp866("~\"Символ неверный\"~");
                              }}};
  tui::TransferData record = {runHoursAnswer};
  const bool answered = RunDataDialog(app, dialog, record, steps);
  runHoursAnswer = FieldText(record, 0);
  // The test of answered matters because the field may still hold an N from an earlier question; a
  // cancelled dialog must not restore the hours on the strength of that.
  if (answered && (runHoursAnswer == "N" || runHoursAnswer == "n")) RestoreRunHours(plant, saved);
}
