// Opening a file in a new result window: the file is opened for the window
// alone, the window counted and opened at (0, 0, 75, 19) on top of the
// desktop. A file that cannot be opened shows the failure in its error
// box, and no window is counted or opened; the program goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "tui/application.h"

void OpenResultWindow(tui::Application& app, std::uint16_t& windowCount, std::string_view fileName);

// The help file in a window run modally (viewer/help_window.h) at the
// section `heading` (code page 866), not counted among the windows; a file
// that cannot be opened shows its failure in the same way.
void ShowHelpSection(tui::Application& app, std::string_view fileName, std::string_view heading);
