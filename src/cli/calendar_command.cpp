/*
 * Describes the calendar command as data for RunPlanCommand(): the report's default extension, the
 * checks and the writers. The first writer runs PlanCalendar into a CalendarReport, stoppable by
 * the end signals; the second fills a table sink through CalendarTables().
 */
#include "calendar/calendar_plan.h"
#include "calendar/calendar_report.h"
#include "cli/commands.h"
#include "cli/end_signals.h"
#include "cli/plan_command.h"
#include "formats/plan_tables.h"

namespace {

const PlanWriters kCalendarWriters = {
    [](PlantData& plant, std::string_view fileName, BlockDestination& destination) {
      CalendarReport report(fileName, plant, &destination);
      return PlanAndClose(plant, report, StoppedByEndSignals(PlanCalendar));
    },
    [](PlantData& plant, TableSink& sink) { return CalendarTables(plant, sink); },
    nullptr,
};

const PlanCommand kCalendar = {".re", PlanChecks::CalendarPlan, kCalendarWriters, nullptr};

}  // namespace

int RunCalendarCommand(const Arguments& arguments) { return RunPlanCommand(kCalendar, arguments); }
