// The one modal box in which every input error, data file reading error and
// calculation error is reported: "ОШИБКА ВВОДА" with two lines, the kind of
// error and its object ("~" marks the part drawn highlighted), and an Ok
// button. Whatever closes it (Ok, Enter, Esc, the close control) returns.
#pragma once

#include <optional>
#include <string_view>

#include "failure/failure.h"
#include "messages/dating_texts.h"
#include "tui/application.h"

void InputErrorBox(tui::Application& app, std::string_view line1, std::string_view line2);

// Shows what a core operation returned, when it failed.
void ShowFailure(tui::Application& app, const Failure& failure);

// Shows why a companion file did not read, when it did not.
void ShowCompanionProblem(tui::Application& app, const std::optional<CompanionProblem>& problem);
