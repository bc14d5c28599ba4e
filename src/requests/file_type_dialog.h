// The file type dialog of the view and edit requests: "Файл данных",
// "Файл результатов ППР" or "Файл результатов КП". It always opens on the
// first; Ok sets the file kind to the choice, Cancel keeps the kind chosen
// last.
#pragma once

#include "requests/plan_state.h"
#include "tui/application.h"

void FileTypeDialog(tui::Application& app, FileKind& fileKind);
