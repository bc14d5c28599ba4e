// The program's commands, as the menu bar and the status line give them
// (ViewWritten: the keys of the notice of a written result); 105 and 111
// are not used.
#pragma once

#include "tui/event.h"

namespace PlanCmd {
inline constexpr tui::Command Help = 101, ViewResults = 102, OpenData = 103, GeneralInfo = 104,
                              SaveData = 106, PrintEdit = 107, RepairSchedule = 108,
                              ProductData = 109, ApparatusData = 110, CorrectApparatus = 112,
                              CalendarPlan = 113, PlanChart = 114, PlanCalendar = 115,
                              RepairDurations = 116, ViewWritten = 117;
}  // namespace PlanCmd
