/*
 * Builds and runs message boxes through MessageBox; the other functions only choose the title and
 * the texts and pass them on, the two Show functions doing nothing for an empty optional.
 */
#include "dialogs/input_error_box.h"

#include <memory>
#include <string>

#include "messages/failure_texts.h"
#include "text/cp866.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/label.h"

void MessageBox(tui::Application& app, std::string_view title, std::string_view line1,
                std::string_view line2, std::string_view line3, const char* help) {
  auto box = std::make_unique<tui::Dialog>(tui::Rect{10, 3, 60, 12}, std::string(title));
  if (help != nullptr) box->SetHelpTopic(Cp866(help));
  box->Insert(std::make_unique<tui::Label>(tui::Rect{2, 2, 47, 3}, std::string(line1), nullptr));
  box->Insert(std::make_unique<tui::Label>(tui::Rect{2, 3, 47, 4}, std::string(line2), nullptr));
  // The first two lines get a label even when empty, the third only when there is text for it.
  if (!line3.empty()) {
    box->Insert(std::make_unique<tui::Label>(tui::Rect{2, 4, 47, 5}, std::string(line3), nullptr));
  }
  box->Insert(std::make_unique<tui::Button>(tui::Rect{25, 6, 35, 8}, "~O~k", tui::Cmd::Ok, true));
  // The box is handed over to the application here, so nothing may use it afterwards.
  app.ExecView(std::move(box));
}

void InputErrorBox(tui::Application& app, std::string_view line1, std::string_view line2,
                   std::string_view line3) {
  MessageBox(app, Cp866("ОШИБКА ВВОДА"), line1, line2, line3);
}

void ShowFailure(tui::Application& app, const Failure& failure) {
  if (!failure) return;
  const ErrorTexts texts = FailureTexts(*failure);
  MessageBox(app, FailureTitle(failure->Kind), texts.Line1, texts.Line2, texts.Line3);
}

void ShowCompanionProblem(tui::Application& app, const std::optional<CompanionProblem>& problem) {
  if (!problem) return;
  const ErrorTexts texts = CompanionTexts(*problem);
  // The title is that of a file that could not be opened, whatever the companion problem was.
  MessageBox(app, FailureTitle(FaultKind::OpenFile), texts.Line1, texts.Line2, texts.Line3);
}
