// The file request of every command that works on a file: asks for a name
// without extension (the input line shows the name typed last in any
// request; an empty one is refused with "Имя файла не задано"), forms the
// full name from the kind of request, or for viewing and editing from the
// file type the user picks (a name typed with that extension, in any letter
// case, keeps it alone), tests where needed that the file exists (asking
// again after "Файл не найден"), and carries out the action. Cancel in the
// name dialog does nothing. Failures of the actions are shown in the input
// error box.
//
// A data file read whole or written becomes the current file (state.DataFile).
// Saving over another existing file asks first; the editor's changes to the
// current file offer to load it again.
#pragma once

#include <string_view>

#include "requests/plan_state.h"
#include "tui/application.h"

enum class RequestKind {
  OpenData = 1,        // ".dat", must exist: read into the plant data
  SaveData = 2,        // ".dat": the plant data written, replacing a file only when confirmed
  PrintEdit = 3,       // by the file type, must exist: handed to the editor
  ViewResults = 4,     // by the file type, must exist: shown in a result window
  RepairSchedule = 5,  // ".rez": the repair schedule, then the running-hours question
  CalendarPlan = 6,    // ".re": the calendar plan
};

void FileRequest(tui::Application& app, PlanState& state, RequestKind kind,
                 std::string_view prompt);
