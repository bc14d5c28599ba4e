/*
 * Builds two or three lines of text and shows them with a single Ok button; the command returned
 * is ignored, as there is nothing to choose.
 */
#include "questions/calculation_stopped.h"

#include <string>
#include <vector>

#include "dialogs/help_sections.h"
#include "questions/question_box.h"
#include "text/cp866.h"

void TellCalculationStopped(tui::Application& app, std::string_view reportName, bool runHours) {
  std::vector<std::string> lines = {
      Cp866("Расчет прерван, отчет не записан:"),
      Cp866("файл ") + std::string(reportName) + Cp866(" остался прежним.")};
  // A third line takes row 4, still above the default button row 6.
  if (runHours) lines.push_back(Cp866("Наработка аппаратов не изменилась."));
  AskQuestion(app, Cp866("РАСЧЕТ ПРЕРВАН"), lines, {{"~O~k", tui::Cmd::Ok, 10}},
              {.Help = HelpSection::kProgress});
}
