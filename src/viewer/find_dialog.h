// The small dialog of a find in a result window: " ПОИСК " with one input
// line, "Искать текст". The text typed last is offered again.
#pragma once

#include <string>

#include "tui/application.h"

// Asks for the text to find, starting from `text`; true with the text in
// `text` when the user confirmed, false (text unchanged) when cancelled.
bool AskFindText(tui::Application& app, std::string& text);
