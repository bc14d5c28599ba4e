#include "calendar/calendar_plan.h"
#include "calendar/calendar_report.h"
#include "cli/calendar_csv.h"
#include "cli/calendar_json.h"
#include "cli/commands.h"
#include "cli/plan_command.h"

namespace {

Failure WriteCalendar(PlantData& plant, OutputFormat format, OutputFile& output,
                      std::string_view /*plantName*/) {
  switch (format) {
    case OutputFormat::Csv:
      return WriteTable<CalendarCsv>(plant, output, PlanCalendar);
    case OutputFormat::Json:
      return WriteTable<CalendarJson>(plant, output, PlanCalendar);
    case OutputFormat::Text:
    case OutputFormat::Utf8:
      return WriteReport<CalendarReport>(plant, output, format == OutputFormat::Utf8, PlanCalendar);
    case OutputFormat::Ics:  // refused before: the calendar plan has no iCalendar form
      break;
  }
  return std::nullopt;
}

constexpr PlanCommand kCalendar = {".re", PlanChecks::CalendarPlan, false, WriteCalendar, nullptr};

}  // namespace

int RunCalendarCommand(const Arguments& arguments) { return RunPlanCommand(kCalendar, arguments); }
