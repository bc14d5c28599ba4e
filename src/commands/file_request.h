// The file request of every command that works on a file: asks for a name
// without extension (the input line shows the name typed last in any
// request), forms the full name from the kind of request, or for viewing
// and editing from the file type the user picks, tests where needed that
// the file exists (asking again after "Файл не найден"), and carries out
// the action. Cancel in the name dialog does nothing. Failures of the
// actions are shown in the input error box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/file_type_dialog.h"
#include "plant/plant_data.h"
#include "schedule/saved_run_hours.h"
#include "tui/application.h"

enum class RequestKind {
  OpenData = 1,        // ".dat", must exist: read into the plant data
  SaveData = 2,        // ".dat": the plant data written, a file of that name replaced
  PrintEdit = 3,       // by the file type, must exist: handed to the editor
  ViewResults = 4,     // by the file type, must exist: shown in a result window
  RepairSchedule = 5,  // ".rez": the repair schedule, then the running-hours question
  CalendarPlan = 6,    // ".re": the calendar plan
};

// The parts of the program's state that the file requests work on and keep
// between uses, by reference.
struct FileRequestState {
  PlantData& Plant;
  SavedRunHours& RunHoursBefore;  // of the last repair calculation
  std::uint16_t& WindowCount;
  std::string& FileNameBuffer;  // the name typed last
  FileKind& ViewedFileKind;     // chosen last in the file type dialog
  std::string& RunHoursAnswer;  // confirmed last to the running-hours question
};

void FileRequest(tui::Application& app, const FileRequestState& state, RequestKind kind,
                 std::string_view prompt);
