// Opening a file in a new result window: the file is opened for the window
// alone, the window counted and opened at (0, 0, 75, 19) on top of the
// desktop. A file that cannot be opened shows the failure in the input
// error box, and no window is counted or opened; the program goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "tui/application.h"

void OpenResultWindow(tui::Application& app, std::uint16_t& windowCount, std::string_view fileName);
