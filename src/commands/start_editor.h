// Handing a file to the editor "edit.com" of the current folder, or to the
// copy installed with the program when the current folder has none: the
// terminal is handed over, the editor started without a shell with the full
// name as its one argument and waited for, then the terminal is taken back
// and the screen drawn again. A failed start is silent.
#pragma once

#include <string_view>

#include "tui/application.h"

void StartEditor(tui::Application& app, std::string_view fullName);
