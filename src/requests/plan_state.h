// Everything the program keeps for the whole run: the plant data, the
// running hours before the last repair calculation, the number of result
// windows opened, and the records that the dialogs keep between uses.
// PlanApp owns the one instance and passes it, or the parts it names, by
// reference to what needs it.
#pragma once

#include <cstdint>
#include <string>

#include "plant/plant_data.h"
#include "progress/progress_window.h"
#include "schedule/saved_run_hours.h"

// The extension that the view and edit requests append: 0 ".dat", 1 ".rez",
// 2 ".re", as the file type dialog sets it.
enum class FileKind : std::int16_t { Data = 0, RepairResults = 1, CalendarResults = 2 };

struct PlanState {
  PlantData Plant;
  ::SavedRunHours SavedRunHours{};
  std::uint16_t WindowCount = 0;  // result windows opened, never lowered
  std::string FileNameBuffer;     // the name typed last in any file request
  ::FileKind FileKind = ::FileKind::Data;
  std::string RunHoursAnswer;  // the answer confirmed last to the running-hours question
  std::string CorrectionName;  // the apparatus name confirmed last in the correction dialog
  ProgressClock Clock =
      std::chrono::steady_clock::now;  // for the progress windows; tests set theirs
};
