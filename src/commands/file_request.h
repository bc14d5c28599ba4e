// The file request of every command that works on a file: asks for a name
// without extension (the input line shows the name typed last in any
// request; an empty one is refused with "Имя файла не задано"), forms the
// full name from the command's kind of file, or for viewing and editing from
// the file type the user picks (a name typed with that extension, in any
// letter case, keeps it alone), tests where needed that the file exists
// (asking again after "Файл не найден"), and carries out the command's
// action. Below the name the request shows the folder of the typed name
// and its files of the command's kinds, the ones used last first
// (file_list_view.h: completion, keys and mouse). Cancel in the name dialog does nothing. Failures
// of the actions are shown in the input error box.
//
// A data file read whole or written becomes the current file (DataFile).
// Saving over another existing file asks first; the editor's changes to the
// current file offer to load it again. After a calculation the status line
// says which file it wrote, and until the next key F4 or Enter opens it in
// a window (command ViewWritten); the file type dialog then starts at its
// kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "changes/current_data_file.h"
#include "commands/file_kinds.h"
#include "commands/recent_files.h"
#include "plant/plant_data.h"
#include "plant/saved_run_hours.h"
#include "progress_window/progress_window.h"
#include "tui/application.h"

// The parts of the program's state that the file requests work on and keep
// between uses, by reference.
struct FileRequestState {
  PlantData& Plant;
  CurrentDataFile& DataFile;                    // read or written last
  SavedRunHours& RunHoursBefore;                // of the last repair calculation
  std::optional<SavedRunHours>& RunHoursAfter;  // those it left, when kept
  std::uint16_t& WindowCount;
  std::string& FileNameBuffer;  // the name typed last
  FileKind& ViewedFileKind;     // chosen last in the file type dialog
  std::string& RunHoursAnswer;  // confirmed last to the running-hours question
  std::string& WrittenResult;   // the result file a calculation wrote last
  RecentFiles& Recent;          // the files the requests used last
  const ProgressClock& Clock;   // of the calculations' progress windows
};

// Runs the file request of `command` when it is one of the file commands
// (open, save, view, print and edit, the two calculations); false for any
// other command.
bool RunFileCommand(tui::Application& app, const FileRequestState& state, tui::Command command);
