#include "dialogs/file_type_dialog.h"

#include <cstdint>

#include "dialogs/data_dialog.h"
#include "text/cp866.h"

void FileTypeDialog(tui::Application& app, FileKind& fileKind) {
  std::int16_t choice = 0;
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = Cp866("ТИП ФАЙЛА"),
      .Inputs = {{.Label = Cp866("Определите тип загружаемого файла"),
                  .LabelBounds = {6, 3, 45, 4},
                  .Bounds = {2, 5, 48, 8},
                  .Choices = {Cp866("Файл данных"), Cp866("Файл результатов ППР"),
                              Cp866("Файл результатов КП")},
                  .Binding = BindChoice(choice)}},
      .ButtonRow = 14};
  if (RunDataDialog(app, dialog)) fileKind = static_cast<FileKind>(choice);
}
