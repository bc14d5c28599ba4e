#include "dialogs/file_type_dialog.h"

#include <cstdint>

#include "dialogs/data_dialog.h"
#include "text/cp866.h"

void FileTypeDialog(tui::Application& app, FileKind& fileKind) {
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = Cp866("ТИП ФАЙЛА"),
      .Controls = {RadioButtonsControl({2, 5, 48, 8},
                                       {Cp866("Файл данных"), Cp866("Файл результатов ППР"),
                                        Cp866("Файл результатов КП")}),
                   LabelControl({6, 3, 45, 4}, Cp866("Определите тип загружаемого файла"), 0)},
      .ButtonRow = 14};
  tui::TransferData fileTypeChoice = {std::int16_t{0}};
  if (RunDataDialog(app, dialog, fileTypeChoice, {})) {
    fileKind = static_cast<FileKind>(FieldChoice(fileTypeChoice, 0));
  }
}
