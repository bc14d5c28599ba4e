// The program's message boxes: a title, two lines, the kind of message and
// its object ("~" marks the part drawn highlighted), a third line that says
// what is expected or why, and an Ok button. Whatever closes one (Ok,
// Enter, Esc, the close control) returns. Input errors come in
// "ОШИБКА ВВОДА"; failures of files and of the plan data in boxes titled
// for what they are.
#pragma once

#include <optional>
#include <string_view>

#include "failure/failure.h"
#include "messages/dating_texts.h"
#include "tui/application.h"

// `help`: the heading of the help's section that F1 opens (none: the section
// on dialogs).
void MessageBox(tui::Application& app, std::string_view title, std::string_view line1,
                std::string_view line2, std::string_view line3 = {}, const char* help = nullptr);
void InputErrorBox(tui::Application& app, std::string_view line1, std::string_view line2,
                   std::string_view line3 = {});

// Shows what a core operation returned, when it failed.
void ShowFailure(tui::Application& app, const Failure& failure);

// Shows why a companion file did not read, when it did not.
void ShowCompanionProblem(tui::Application& app, const std::optional<CompanionProblem>& problem);
