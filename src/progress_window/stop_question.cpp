/*
 * Puts the question through AskQuestion with a layout of its own; only Ok gives true, so ending it
 * with Cancel lets the calculation go on.
 */
#include "progress_window/stop_question.h"

#include "dialogs/help_sections.h"
#include "questions/question_box.h"
#include "text/cp866.h"

bool AskToStop(tui::Application& app) {
  // The buttons are 10 wide: the second begins at 7 + 10 + 4 = 21.
  const QuestionLayout layout = {.Bounds = {20, 12, 60, 20},
                                 .TextWidth = 34,
                                 .ButtonRow = 5,
                                 .ButtonGap = 4,
                                 .FirstButtonX = 7,
                                 .Help = HelpSection::kProgress};
  return AskQuestion(app, Cp866("ВОПРОС"), {Cp866("Прервать расчет?")},
                     {{Cp866("~Д~а"), tui::Cmd::Ok, 10}, {Cp866("~Н~ет"), tui::Cmd::Cancel, 10}},
                     layout) == tui::Cmd::Ok;
}
