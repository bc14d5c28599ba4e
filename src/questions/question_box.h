// The modal questions of the program: a dialog with a title, one or two
// lines of text and a row of buttons, the first of them the default. The
// run ends with the command of the button pressed; Esc and the close
// control end it with Cancel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tui/application.h"
#include "tui/dialog.h"

struct QuestionButton {
  std::string Title;  // with "~" around its letter
  tui::Command Cmd;
  int Width;  // with the shadow column
};

// Where the parts of a question lie: the box on the desktop, its first row
// of text and the width of a text (a longer one keeps its end), the row of
// buttons and the columns between them. The buttons are centred unless the
// first one's column is given.
struct QuestionLayout {
  tui::Rect Bounds = {10, 3, 70, 12};
  int FirstTextRow = 2;
  int TextWidth = 55;
  int ButtonRow = 6;
  int ButtonGap = 2;
  std::optional<int> FirstButtonX{};
  // The heading of the help's section that F1 opens (dialogs/help_sections.h).
  const char* Help = nullptr;
};

class QuestionBox : public tui::Dialog {
 public:
  QuestionBox(std::string title, const std::vector<std::string>& lines,
              const std::vector<QuestionButton>& buttons, const QuestionLayout& layout = {});

  void HandleEvent(tui::Event& event) override;

 private:
  std::vector<tui::Command> commands_;
};

// Runs the question and returns the command it ended with.
tui::Command AskQuestion(tui::Application& app, std::string title,
                         const std::vector<std::string>& lines,
                         const std::vector<QuestionButton>& buttons,
                         const QuestionLayout& layout = {});

// The end of a text that fits `width` characters: a long file name keeps its
// last part, where the name itself is.
std::string TailToFit(const std::string& text, int width);
