#include "calendar/calendar_plan.h"
#include "cli/calendar_csv.h"
#include "cli/calendar_json.h"
#include "cli/commands.h"
#include "cli/plan_command.h"

namespace {

Failure WriteCalendar(PlantData& plant, OutputFormat format, std::string_view fileName,
                      std::string_view /*plantName*/) {
  switch (format) {
    case OutputFormat::Csv:
      return WriteTable<CalendarCsv>(plant, fileName, PlanCalendar);
    case OutputFormat::Json:
      return WriteTable<CalendarJson>(plant, fileName, PlanCalendar);
    default:
      return CalendarPlan(plant, fileName);
  }
}

constexpr PlanCommand kCalendar = {".re", PlanChecks::CalendarPlan, false, WriteCalendar, nullptr};

}  // namespace

int RunCalendarCommand(const Arguments& arguments) { return RunPlanCommand(kCalendar, arguments); }
