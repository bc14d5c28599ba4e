// Everything the program keeps for the whole run: the plant data, the
// current data file with the copy of the plant it had, the running hours
// before the last repair calculation and those it left when they were kept, the number of result
// windows opened, and the records that the dialogs keep between uses. PlanApp owns the one instance
// and passes it, or the parts it names, by reference to what needs it.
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

struct PlanState {
  PlantData Plant;
  CurrentDataFile DataFile;  // read or written last; the plant's unsaved changes are against it
  SavedRunHours RunHoursBefore{};              // of the last repair calculation
  std::optional<SavedRunHours> RunHoursAfter;  // those it left, when kept
  std::uint16_t WindowCount = 0;               // result windows opened, never lowered
  std::string FileNameBuffer;                  // the name typed last in any file request
  FileKind ViewedFileKind = FileKind::Data;    // chosen last in the file type dialog
  std::string RunHoursAnswer;  // the answer confirmed last to the running-hours question
  std::string CorrectionName;  // the apparatus name confirmed last in the correction dialog
  std::string WrittenResult;   // the result file written last by a calculation
  RecentFiles Recent;          // the files the requests used last, for this run only
  // The clock of the progress windows; tests set theirs.
  ProgressClock Clock = std::chrono::steady_clock::now;
};
