#include "viewer/find_dialog.h"

#include "dialogs/data_dialog.h"
#include "plant/cp866.h"

bool AskFindText(tui::Application& app, std::string& text) {
  const DialogDescription dialog = {
      .Bounds = {15, 7, 65, 15},
      .Title = Cp866("ПОИСК"),
      .Controls = {InputLineControl({3, 3, 47, 4}, 128),
                   LabelControl({2, 2, 47, 3}, Cp866("Искать текст"), 0)},
      .ButtonRow = 5};
  tui::TransferData record = {text};
  std::string typed;
  const StoreStep steps[] = {
      {0, [&typed](const tui::TransferData& fields) -> std::optional<std::string> {
         typed = FieldText(fields, 0);
         return std::nullopt;
       }}};
  if (!RunDataDialog(app, dialog, record, steps)) return false;
  text = typed;
  return true;
}
