// The one way every input dialog of the program is built, run, read back and
// checked. A dialog is a description (its rectangle, title, controls and the
// row of its button pair) plus its convert-and-store steps; RunDataDialog
// does the rest:
//
//   1. the caller fills the dialog's record (one field per data control, in
//      insertion order: a text per input line, a choice per radio cluster)
//      once, before the first showing;
//   2. a new dialog is built from the description: the controls in the
//      listed order (that is also the Tab order), then "Cancel" (command 11)
//      on (15, ButtonRow, 25, ButtonRow + 2) and the default "~O~k" (command
//      10) on (28, ButtonRow, 38, ButtonRow + 2); it is filled from the
//      record and run modally on the desktop;
//   3. Cancel (the button, Esc, the close control) releases it: the record
//      and the plant data stay as they are, and the result is false;
//   4. Ok reads the controls back into the record, releases the dialog and
//      runs the steps in order. Each step converts one field and stores the
//      result into the plant data at once (0 when it does not convert), so
//      what came before a failing field stays stored. The first step that
//      fails gives its message to InputErrorBox("Ошибка ввода переменной",
//      message), and a fresh dialog filled from the record shows the texts
//      as the user typed them, the focus on the field of the failed step
//      with its text selected (back to 2);
//   5. when every step has passed, the result is true.
//
// A dialog's file then reads like its table, for example:
//
//   const DialogDescription kGeneralInfo = {
//       .Bounds = {10, 3, 60, 20},
//       .Title = Cp866("ОБЩИЕ СВЕДЕНИЯ"),
//       .Controls = {InputLineControl({3, 7, 47, 8}, 128),
//                    LabelControl({2, 6, 47, 7}, Cp866("Суточный фонд"), 0)},
//       .ButtonRow = 14};
//   tui::TransferData record = {ScientificText(plant.DailyFund)};
//   const StoreStep steps[] = {
//       StoreReal(0, plant.DailyFund, Cp866("~\"Суточный фонд\"~"))};
//   RunDataDialog(app, kGeneralInfo, record, steps);
//
// A step that needs more than a conversion (a test between fields, a
// search) is any function of the record that returns the failing message.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plant/real.h"
#include "tui/application.h"
#include "tui/geometry.h"
#include "tui/transfer_data.h"

enum class ControlKind { InputLine, Label, RadioButtons };

// One control of a dialog's description; rectangles relative to the dialog.
struct DialogControl {
  ControlKind Kind = ControlKind::Label;
  tui::Rect Bounds;
  std::vector<std::string> Texts;  // a label's one text, or the buttons of a cluster
  int MaxLength = 0;               // of an input line
  std::optional<int> Link;         // of a label: the index of an earlier control it names
};

DialogControl InputLineControl(tui::Rect bounds, int maxLength);
DialogControl LabelControl(tui::Rect bounds, std::string text, std::optional<int> link);
DialogControl RadioButtonsControl(tui::Rect bounds, std::vector<std::string> texts);

struct DialogDescription {
  tui::Rect Bounds;  // relative to the desktop
  std::string Title;
  std::vector<DialogControl> Controls;
  int ButtonRow = 0;  // top row of the Cancel and Ok buttons
};

// Converts and stores one field of the record (`Field`, where the focus
// goes when it fails); the message naming the field when it fails, nothing
// when it passed.
struct StoreStep {
  int Field = 0;
  std::function<std::optional<std::string>(const tui::TransferData& record)> Store;
};

// The step of the common field: the text of field `field` as a real
// (ParseReal), stored into `target`.
StoreStep StoreReal(int field, Real& target, std::string message);

// The text or the choice of one field of a record.
const std::string& FieldText(const tui::TransferData& record, int field);
std::int16_t FieldChoice(const tui::TransferData& record, int field);

// Runs the dialog as described above: true when it ended with Ok and every
// step passed, false when the user cancelled.
bool RunDataDialog(tui::Application& app, const DialogDescription& description,
                   tui::TransferData& record, std::span<const StoreStep> steps);

// The dialog of a description, built and ready to run (step 2 without the
// filling); also for tests that look at its controls.
std::unique_ptr<tui::Dialog> BuildDataDialog(const DialogDescription& description);
