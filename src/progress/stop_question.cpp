/*
 * Builds a small modal dialog with one label and two buttons, hands it to the application to run,
 * and turns the command it ended with into a yes or no.
 */
#include "progress/stop_question.h"

#include <memory>

#include "text/cp866.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/label.h"

bool AskToStop(tui::Application& app) {
  auto box = std::make_unique<tui::Dialog>(tui::Rect{20, 12, 60, 20}, Cp866("ВОПРОС"));
  box->Insert(
      std::make_unique<tui::Label>(tui::Rect{2, 2, 37, 3}, Cp866("Прервать расчет?"), nullptr));
  box->Insert(
      std::make_unique<tui::Button>(tui::Rect{7, 5, 17, 7}, Cp866("~Д~а"), tui::Cmd::Ok, true));
  box->Insert(std::make_unique<tui::Button>(tui::Rect{21, 5, 31, 7}, Cp866("~Н~ет"),
                                            tui::Cmd::Cancel, false));
  // Only Ok means stop; any other ending lets the calculation go on.
  return app.ExecView(std::move(box)) == tui::Cmd::Ok;
}
