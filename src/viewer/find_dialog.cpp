/*
 * Hands the shared data dialog one input line bound to the caller's string, so that string is both
 * the text offered at the start and the place where the typed text arrives.
 */
#include "viewer/find_dialog.h"

#include "dialogs/data_dialog.h"
#include "dialogs/help_sections.h"
#include "text/cp866.h"

bool AskFindText(tui::Application& app, std::string& text) {
  return RunDataDialog(app, {.Bounds = {15, 7, 65, 15},
                             .Title = Cp866("ПОИСК"),
                             .Inputs = {{.Label = Cp866("Искать текст"),
                                         .LabelBounds = {2, 2, 47, 3},
                                         .Bounds = {3, 3, 47, 4},
                                         .Binding = BindText(text)}},
                             .ButtonRow = 5,
                             .Help = HelpSection::kFindInWindow});
}
