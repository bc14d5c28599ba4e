// The question that Esc during a calculation asks: "Прервать расчет?" with
// "Да" (the default: Enter) and "Нет" (also Esc and the close control).
#pragma once

#include "tui/application.h"

// True when the user chose to stop.
bool AskToStop(tui::Application& app);
