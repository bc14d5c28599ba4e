/*
 * Turns a dialog description into a running dialog and carries the typed values back to the
 * caller's variables. The Bind functions make closures that hold references to those variables, so
 * the variables must outlive the description. RunDataDialog keeps one transfer record across all
 * showings, builds a fresh dialog for each, and passes the record to StoreAll after Ok. Inputs,
 * record entries and data controls are matched by position alone, so their order must agree
 * everywhere.
 */
#include "dialogs/data_dialog.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>

#include "dialogs/input_error_box.h"
#include "numbers/number_text.h"
#include "plant/plant_data.h"
#include "text/cp866.h"
#include "tui/button.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/radio_buttons.h"

namespace {

const std::string& TypedText(const tui::FieldValue& typed) { return std::get<std::string>(typed); }

// The dialog owns the control; the pointer returned serves only to link the label to it.
tui::View* InsertInput(tui::Dialog& dialog, const DialogInput& input) {
  if (input.Choices.empty()) {
    return dialog.Insert(std::make_unique<tui::InputLine>(input.Bounds, input.MaxLength));
  }
  return dialog.Insert(std::make_unique<tui::RadioButtons>(input.Bounds, input.Choices));
}

// The first failure of the inputs' stores, then of the tests after Ok, with
// the input that gets the focus.
struct FailedInput {
  InputProblem Message;
  int Input = 0;
};

// All inputs are stored before the first test runs, so a test can compare the bound variables with
// each other. Nothing is undone here on a failure.
std::optional<FailedInput> StoreAll(const DialogDescription& description,
                                    const tui::TransferData& record) {
  for (std::size_t input = 0; input < description.Inputs.size(); ++input) {
    if (InputFailure failure = description.Inputs[input].Binding.Store(record[input])) {
      return FailedInput{*failure, static_cast<int>(input)};
    }
  }
  for (const OkTest& test : description.TestsAfterOk) {
    if (InputFailure failure = test.Run()) return FailedInput{*failure, test.FocusInput};
  }
  return std::nullopt;
}

// Gives the focus to an input (the data controls, in the inputs' order); an
// input line that gets it selects its text.
void FocusInput(tui::Dialog& dialog, int input) {
  int index = 0;
  for (const auto& child : dialog.Children()) {
    // Labels and buttons are children too, but hold no data. Skipping them makes the count agree
    // with the positions in the description.
    if (!child->HoldsData()) continue;
    if (index++ == input) {
      child->Select();
      return;
    }
  }
}

}  // namespace

InputBinding BindReal(Real& target, std::string message) {
  return BindReal(target, ScientificText(target), std::move(message));
}

// The value to put back is captured here, when the binding is made, so Oks that store and then
// fail do not change it.
InputBinding BindReal(Real& target, std::string shown, std::string message) {
  return {std::move(shown),
          [&target, message = std::move(message)](const tui::FieldValue& typed) -> InputFailure {
            std::string text = TypedText(typed);
            // Only the copy being parsed is changed, so after an error the user still sees the
            // comma as typed: "7,5" is read as "7.5".
            std::ranges::replace(text, ',', '.');
            const Parsed<Real> parsed = ParseReal(text);
            target = parsed.Value;
            if (parsed.Ok()) return std::nullopt;
            return InputProblem{message, Cp866("Нужно число, например 7.5 или 7,5")};
          },
          PutBackValue(target)};
}

InputBinding BindName(std::string& name, int width) {
  return {name,
          [&name, width](const tui::FieldValue& typed) -> InputFailure {
            name = PadToWidth(TypedText(typed), width);
            return std::nullopt;
          },
          PutBackValue(name)};
}

// PutBack is left empty, and RunDataDialog skips it on Cancel.
InputBinding BindText(std::string& text) {
  return {text, [&text](const tui::FieldValue& typed) -> InputFailure {
            text = TypedText(typed);
            return std::nullopt;
          }};
}

InputBinding BindChoice(std::int16_t& choice) {
  return {choice,
          [&choice](const tui::FieldValue& typed) -> InputFailure {
            choice = std::get<std::int16_t>(typed);
            return std::nullopt;
          },
          PutBackValue(choice)};
}

// The order of insertion matters: each control comes before its label, which needs the pointer to
// it, and the buttons come last, so Tab reaches them after the inputs.
std::unique_ptr<tui::Dialog> BuildDataDialog(const DialogDescription& description) {
  auto dialog = std::make_unique<tui::Dialog>(description.Bounds, description.Title);
  if (description.Help != nullptr) dialog->SetHelpTopic(Cp866(description.Help));
  for (const DialogInput& input : description.Inputs) {
    tui::View* control = InsertInput(*dialog, input);
    dialog->Insert(std::make_unique<tui::Label>(input.LabelBounds, input.Label, control));
  }
  for (const DialogNote& note : description.Notes) {
    dialog->Insert(std::make_unique<tui::Label>(note.Bounds, note.Text, nullptr));
  }
  if (description.AddViews) description.AddViews(*dialog);
  const int row = description.ButtonRow;
  dialog->Insert(std::make_unique<tui::Button>(tui::Rect{15, row, 25, row + 2}, "Cancel",
                                               tui::Cmd::Cancel, false));
  dialog->Insert(
      std::make_unique<tui::Button>(tui::Rect{28, row, 38, row + 2}, "~O~k", tui::Cmd::Ok, true));
  return dialog;
}

bool RunDataDialog(tui::Application& app, const DialogDescription& description) {
  // The record lives outside the loop, so a dialog shown again after an error starts from what the
  // user typed, not from the bindings' first values.
  tui::TransferData record;
  record.reserve(description.Inputs.size());
  for (const DialogInput& input : description.Inputs) record.push_back(input.Binding.Shown);
  std::optional<int> failedInput;
  for (;;) {
    auto dialog = BuildDataDialog(description);
    if (failedInput) FocusInput(*dialog, *failedInput);
    if (app.ExecView(std::move(dialog), &record) == tui::Cmd::Cancel) {
      // An earlier Ok may have stored some inputs before one failed, so a Cancel in a later
      // showing has to undo them too.
      for (const DialogInput& input : description.Inputs) {
        if (input.Binding.PutBack) input.Binding.PutBack();
      }
      return false;
    }
    const std::optional<FailedInput> failure = StoreAll(description, record);
    if (!failure) return true;
    // Kept for the next pass, where the new dialog gives this input the focus before it is run.
    failedInput = failure->Input;
    InputErrorBox(app, Cp866("Ошибка ввода переменной"), failure->Message.Message,
                  failure->Message.Expected);
  }
}
