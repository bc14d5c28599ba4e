/*
 * Asks its question through RunDataDialog and acts only on a confirmed N or n: the plant already
 * holds the new hours, so keeping them takes no work.
 */
#include "dialogs/confirm_run_hours.h"

#include <optional>

#include "dialogs/data_dialog.h"
#include "text/cp866.h"

void ConfirmRunHours(tui::Application& app, PlantData& plant, const SavedRunHours& saved,
                     std::string& runHoursAnswer) {
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = Cp866("НАРАБОТКА АППАРАТОВ "),
      .Inputs = {{.Label = Cp866("Изменять значения нараб. апп. для файла данных ~(Y/N)~ "),
                  .LabelBounds = {2, 2, 55, 3},
                  .Bounds = {3, 3, 47, 4},
                  .MaxLength = 1,
                  .Binding = BindText(runHoursAnswer)}},
      .ButtonRow = 14,
      .TestsAfterOk = {{0, [&runHoursAnswer]() -> InputFailure {
                          const std::string& answer = runHoursAnswer;
                          if (answer == "Y" || answer == "y" || answer == "N" || answer == "n")
                            return std::nullopt;
                          return Cp866("~\"Символ неверный\"~");
                        }}}};
  // The answer counts only together with an Ok. The string belongs to the caller and survives
  // between questions, so after a Cancel it can still hold an N confirmed earlier.
  const bool answered = RunDataDialog(app, dialog);
  if (answered && (runHoursAnswer == "N" || runHoursAnswer == "n")) RestoreRunHours(plant, saved);
}
