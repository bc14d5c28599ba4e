// Opening a file in a new result window: the file is loaded into the line
// store, the window counted and opened at (0, 0, 75, 19) on top of the
// desktop. A file that cannot be loaded shows the store's failure in the
// input error box, and no window is counted or opened; the program goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "tui/application.h"
#include "viewer/line_store.h"

void OpenResultWindow(tui::Application& app, LineStore& lines, std::uint16_t& windowCount,
                      std::string_view fileName);
