#include "dialogs/data_dialog.h"

#include <cassert>
#include <memory>
#include <utility>

#include "dialogs/input_error_box.h"
#include "plant/cp866.h"
#include "plant/number_text.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/radio_buttons.h"

DialogControl InputLineControl(tui::Rect bounds, int maxLength) {
  DialogControl control;
  control.Kind = ControlKind::InputLine;
  control.Bounds = bounds;
  control.MaxLength = maxLength;
  return control;
}

DialogControl LabelControl(tui::Rect bounds, std::string text, std::optional<int> link) {
  DialogControl control;
  control.Kind = ControlKind::Label;
  control.Bounds = bounds;
  control.Texts = {std::move(text)};
  control.Link = link;
  return control;
}

DialogControl RadioButtonsControl(tui::Rect bounds, std::vector<std::string> texts) {
  DialogControl control;
  control.Kind = ControlKind::RadioButtons;
  control.Bounds = bounds;
  control.Texts = std::move(texts);
  return control;
}

StoreStep StoreReal(int field, Real& target, std::string message) {
  return {field,
          [field, &target, message = std::move(message)](
              const tui::TransferData& record) -> std::optional<std::string> {
            const Parsed<Real> parsed = ParseReal(FieldText(record, field));
            target = parsed.Value;
            if (parsed.Ok()) return std::nullopt;
            return message;
          }};
}

const std::string& FieldText(const tui::TransferData& record, int field) {
  return std::get<std::string>(record.at(static_cast<std::size_t>(field)));
}

std::int16_t FieldChoice(const tui::TransferData& record, int field) {
  return std::get<std::int16_t>(record.at(static_cast<std::size_t>(field)));
}

std::unique_ptr<tui::Dialog> BuildDataDialog(const DialogDescription& description) {
  auto dialog = std::make_unique<tui::Dialog>(description.Bounds, description.Title);
  std::vector<tui::View*> controls;
  for (const DialogControl& control : description.Controls) {
    switch (control.Kind) {
      case ControlKind::InputLine:
        controls.push_back(
            dialog->Insert(std::make_unique<tui::InputLine>(control.Bounds, control.MaxLength)));
        break;
      case ControlKind::Label: {
        assert(!control.Link || (*control.Link >= 0 && *control.Link < std::ssize(controls)));
        tui::View* link =
            control.Link ? controls[static_cast<std::size_t>(*control.Link)] : nullptr;
        controls.push_back(dialog->Insert(
            std::make_unique<tui::Label>(control.Bounds, control.Texts.at(0), link)));
        break;
      }
      case ControlKind::RadioButtons:
        controls.push_back(
            dialog->Insert(std::make_unique<tui::RadioButtons>(control.Bounds, control.Texts)));
        break;
    }
  }
  const int row = description.ButtonRow;
  dialog->Insert(std::make_unique<tui::Button>(tui::Rect{15, row, 25, row + 2}, "Cancel",
                                               tui::Cmd::Cancel, false));
  dialog->Insert(
      std::make_unique<tui::Button>(tui::Rect{28, row, 38, row + 2}, "~O~k", tui::Cmd::Ok, true));
  return dialog;
}

namespace {

// Gives the focus to the control of a record field (data controls count in
// insertion order); an input line that gets it selects its text.
void FocusField(tui::Dialog& dialog, int field) {
  int index = 0;
  for (const auto& child : dialog.Children()) {
    if (!child->HoldsData()) continue;
    if (index++ == field) {
      child->Select();
      return;
    }
  }
}

}  // namespace

bool RunDataDialog(tui::Application& app, const DialogDescription& description,
                   tui::TransferData& record, std::span<const StoreStep> steps) {
  std::optional<int> failedField;
  for (;;) {
    auto dialog = BuildDataDialog(description);
    if (failedField) FocusField(*dialog, *failedField);
    if (app.ExecView(std::move(dialog), &record) == tui::Cmd::Cancel) return false;
    std::optional<std::string> failure;
    for (const StoreStep& step : steps) {
      failure = step.Store(record);
      failedField = step.Field;
      if (failure) break;
    }
    if (!failure) return true;
    InputErrorBox(app, Cp866("Ошибка ввода переменной"), *failure);
  }
}
