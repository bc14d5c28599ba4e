// The one way every input dialog of the program is built, run, read back and
// stored. A dialog is a description: its rectangle, title, the row of its
// button pair, and one entry per input that says everything about it once
// (its label, the two rectangles, its length or its choices, what it shows
// first and where Ok stores it), plus the tests that Ok runs after the
// inputs. RunDataDialog does the rest:
//
//   1. each input's first text or choice is taken from its binding when the
//      description is made, once, before the first showing;
//   2. a new dialog is built from the description: per input its label,
//      linked to it, then the input line or radio cluster (the inputs'
//      order is the Tab order); then "Cancel" (command 11) on (15,
//      ButtonRow, 25, ButtonRow + 2) and the default "~O~k" (command 10) on
//      (28, ButtonRow, 38, ButtonRow + 2); it is filled and run modally on
//      the desktop;
//   3. Cancel (the button, Esc, the close control) releases it and puts
//      back what the inputs held when the description was made, whatever
//      earlier Oks stored; the result is false;
//   4. Ok reads the inputs back, releases the dialog, and stores input by
//      input, then runs the tests after Ok in order. Each store converts its
//      text and stores the result at once (0 when it does not convert), so
//      what came before a failing input stays stored. The first failure
//      gives its message to InputErrorBox("Ошибка ввода переменной",
//      message, what is expected), and a fresh dialog shows the texts as the user typed them,
//      the focus on the failed input (for a test, the input it names) with
//      its text selected (back to 2);
//   5. when every store and test has passed, the result is true.
//
// A dialog's file then reads like its table, for example:
//
//   RunDataDialog(app, {.Bounds = {10, 3, 60, 20},
//                       .Title = Cp866("ОБЩИЕ СВЕДЕНИЯ"),
//                       .Inputs = {{.Label = Cp866("Суточный фонд"),
//                                   .LabelBounds = {2, 6, 47, 7},
//                                   .Bounds = {3, 7, 47, 8},
//                                   .Binding = BindReal(plant.DailyFund,
//                                                       Cp866("~\"Суточный фонд\"~"))}},
//                       .ButtonRow = 14});
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numbers/real.h"
#include "tui/application.h"
#include "tui/dialog.h"
#include "tui/geometry.h"
#include "tui/transfer_data.h"

// What failed in an input: the message naming it and, where it helps, what
// is expected there (the error box's third line).
struct InputProblem {
  InputProblem(std::string message, std::string expected = {})  // NOLINT: from a message alone
      : Message(std::move(message)), Expected(std::move(expected)) {}
  std::string Message;
  std::string Expected;
};
// The problem, or nothing when the input passed.
using InputFailure = std::optional<InputProblem>;

// What an input shows first, how Ok stores what it holds then, and how
// Cancel puts back the value it had when the binding was made (nothing for
// a text kept as typed).
struct InputBinding {
  tui::FieldValue Shown;  // a text for an input line, a choice for a radio cluster
  std::function<InputFailure(const tui::FieldValue& typed)> Store;
  std::function<void()> PutBack{};
};

// Puts `target` back to the value it has now.
template <typename T>
std::function<void()> PutBackValue(T& target) {
  return [&target, before = target] { target = before; };
}

// The text as a real (ParseReal, a decimal comma taken as the point) into
// `target`, shown first as its scientific text or as `shown`; `message` when
// it does not convert, with the form of a number expected.
InputBinding BindReal(Real& target, std::string message);
InputBinding BindReal(Real& target, std::string shown, std::string message);
// A name of the plant's tables: shown as stored, stored padded with blanks
// (or cut) to `width`. A name is never refused.
InputBinding BindName(std::string& name, int width);
// A text kept as typed, also when a later test fails or the dialog is cancelled.
InputBinding BindText(std::string& text);
// The marked button of a radio cluster (-1 marks none).
InputBinding BindChoice(std::int16_t& choice);

// One input of a dialog; rectangles relative to the dialog.
struct DialogInput {
  std::string Label;  // with "~" markers
  tui::Rect LabelBounds;
  tui::Rect Bounds;                    // of the input line or the radio cluster
  int MaxLength = 128;                 // of an input line
  std::vector<std::string> Choices{};  // the buttons of a radio cluster; none for an input line
  InputBinding Binding{};
};

// A test that Ok runs once every input has stored: a test between fields,
// a search, a further question. When it fails, the focus goes to input
// `FocusInput`, the one the user corrects.
struct OkTest {
  int FocusInput = 0;
  std::function<InputFailure()> Run;
};

// A text of the dialog that belongs to no input: which record it is for,
// which answers it takes.
struct DialogNote {
  tui::Rect Bounds;  // relative to the dialog
  std::string Text;  // with "~" markers
};

struct DialogDescription {
  tui::Rect Bounds;  // relative to the desktop
  std::string Title;
  std::vector<DialogInput> Inputs{};
  int ButtonRow = 0;  // top row of the Cancel and Ok buttons
  std::vector<OkTest> TestsAfterOk{};
  std::vector<DialogNote> Notes{};
  // Views of the dialog's own beside its inputs (the file request's list),
  // inserted after the notes and before the buttons, so that Tab reaches
  // them after the inputs; given the dialog as built so far.
  std::function<void(tui::Dialog&)> AddViews{};
  // The heading of the help's section that F1 opens (dialogs/help_sections.h;
  // none: the section on dialogs).
  const char* Help = nullptr;
};

// Runs the dialog as described above: true when it ended with Ok and every
// store and test passed, false when the user cancelled.
bool RunDataDialog(tui::Application& app, const DialogDescription& description);

// The dialog of a description, built and ready to run (step 2 without the
// filling); also for tests that look at its controls.
std::unique_ptr<tui::Dialog> BuildDataDialog(const DialogDescription& description);
