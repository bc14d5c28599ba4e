// The modal questions of the program: a dialog with a title, one or two
// lines of text and a row of buttons, the first of them the default. The
// run ends with the command of the button pressed; Esc and the close
// control end it with Cancel.
#pragma once

#include <string>
#include <vector>

#include "tui/application.h"
#include "tui/dialog.h"

struct QuestionButton {
  std::string Title;  // with "~" around its letter
  tui::Command Cmd;
  int Width;  // with the shadow column
};

class QuestionBox : public tui::Dialog {
 public:
  QuestionBox(std::string title, const std::vector<std::string>& lines,
              const std::vector<QuestionButton>& buttons);

  void HandleEvent(tui::Event& event) override;

 private:
  std::vector<tui::Command> commands_;
};

// Runs the question and returns the command it ended with.
tui::Command AskQuestion(tui::Application& app, std::string title,
                         const std::vector<std::string>& lines,
                         const std::vector<QuestionButton>& buttons);

// The end of a text that fits `width` characters: a long file name keeps its
// last part, where the name itself is.
std::string TailToFit(const std::string& text, int width);
