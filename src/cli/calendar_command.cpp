#include "cli/commands.h"
#include "cli/plan_command.h"

namespace {

constexpr PlanCommand kCalendar = {".re", PlanChecks::CalendarPlan, kCalendarPlanWriters, nullptr};

}  // namespace

int RunCalendarCommand(const Arguments& arguments) { return RunPlanCommand(kCalendar, arguments); }
