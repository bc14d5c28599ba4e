/*
 * Builds a modal dialog from lines of text, buttons and a layout, and runs it until it ends with a
 * command. The constructor places the labels and buttons and notes each button's command;
 * HandleEvent ends the dialog when one of those commands arrives. AskQuestion hands the box to the
 * application and returns the result.
 */
#include "questions/question_box.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "text/cp866.h"
#include "tui/button.h"
#include "tui/label.h"

// Counts bytes, which are columns in code page 866: "C:\DATA\A.TXT" at width 5 becomes "A.TXT".
std::string TailToFit(const std::string& text, int width) {
  if (static_cast<int>(text.size()) <= width) return text;
  return text.substr(text.size() - static_cast<std::size_t>(width));
}

QuestionBox::QuestionBox(std::string title, const std::vector<std::string>& lines,
                         const std::vector<QuestionButton>& buttons, const QuestionLayout& layout)
    : tui::Dialog(layout.Bounds, std::move(title)) {
  if (layout.Help != nullptr) SetHelpTopic(Cp866(layout.Help));
  int row = layout.FirstTextRow;
  for (const std::string& line : lines) {
    Insert(std::make_unique<tui::Label>(tui::Rect{2, row, 3 + layout.TextWidth, row + 1},
                                        TailToFit(line, layout.TextWidth), nullptr));
    ++row;
  }
  // Widths 13, 16 and 10 with two gaps of 2 make 43; in a box 60 wide the first button starts at
  // (60 - 43) / 2 = 8.
  const int total =
      std::accumulate(buttons.begin(), buttons.end(), 0,
                      [](int sum, const QuestionButton& b) { return sum + b.Width; }) +
      layout.ButtonGap * (static_cast<int>(buttons.size()) - 1);
  int x = layout.FirstButtonX.value_or(std::max(1, (Width() - total) / 2));
  tui::View* first = nullptr;
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    const QuestionButton& button = buttons[k];
    tui::View* inserted = Insert(std::make_unique<tui::Button>(
        tui::Rect{x, layout.ButtonRow, x + button.Width, layout.ButtonRow + 2}, button.Title,
        button.Cmd, k == 0));
    if (first == nullptr) first = inserted;
    commands_.push_back(button.Cmd);
    x += button.Width + layout.ButtonGap;
  }
  if (first != nullptr) SetCurrent(first);
}

void QuestionBox::HandleEvent(tui::Event& event) {
  // The base class goes first, so that a command it makes out of a key or a click is seen below in
  // the same call.
  tui::Dialog::HandleEvent(event);
  if (event.Kind == tui::EventKind::Command &&
      std::find(commands_.begin(), commands_.end(), event.Cmd) != commands_.end()) {
    EndModal(event.Cmd);
    event.Clear();
  }
}

tui::Command AskQuestion(tui::Application& app, std::string title,
                         const std::vector<std::string>& lines,
                         const std::vector<QuestionButton>& buttons, const QuestionLayout& layout) {
  return app.ExecView(std::make_unique<QuestionBox>(std::move(title), lines, buttons, layout));
}
