/*
 * Asks for the kind of file in a single group of radio buttons: RunDataDialog works on a local
 * copy of the caller's choice, and the copy goes back only when it returns true.
 */
#include "dialogs/file_type_dialog.h"

#include "dialogs/data_dialog.h"
#include "dialogs/help_sections.h"
#include "text/cp866.h"

bool FileTypeDialog(tui::Application& app, const std::vector<std::string>& labels,
                    std::int16_t& choice) {
  // BindChoice writes the marked button here, so a cancelled dialog cannot touch the caller's
  // value.
  std::int16_t marked = choice;
  const DialogDescription dialog = {.Bounds = {10, 3, 70, 20},
                                    .Title = Cp866("ТИП ФАЙЛА"),
                                    .Inputs = {{.Label = Cp866("Определите тип загружаемого файла"),
                                                .LabelBounds = {6, 3, 45, 4},
                                                .Bounds = {2, 5, 48, 8},
                                                .Choices = labels,
                                                .Binding = BindChoice(marked)}},
                                    .ButtonRow = 14,
                                    .Help = HelpSection::kFileNames};
  if (!RunDataDialog(app, dialog)) return false;
  choice = marked;
  return true;
}
