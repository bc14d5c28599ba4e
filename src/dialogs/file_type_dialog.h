// The file type dialog of the view and edit requests: "Файл данных",
// "Файл результатов ППР" or "Файл результатов КП". It always opens on the
// first; Ok sets the file kind to the choice, Cancel keeps the kind chosen
// last.
#pragma once

#include <cstdint>

#include "tui/application.h"

// The extension that the view and edit requests append: 0 ".dat", 1 ".rez",
// 2 ".re", as the file type dialog sets it.
enum class FileKind : std::int16_t { Data = 0, RepairResults = 1, CalendarResults = 2 };

void FileTypeDialog(tui::Application& app, FileKind& fileKind);
