#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plan_command.h"
#include "cli/repair_csv.h"
#include "cli/repair_json.h"
#include "cli/system_reason.h"
#include "plant/data_file.h"
#include "schedule/repair_report.h"
#include "schedule/repair_schedule.h"

namespace {

Failure WriteSchedule(PlantData& plant, OutputFormat format, OutputFile& output) {
  switch (format) {
    case OutputFormat::Csv:
      return WriteTable<RepairCsv>(plant, output, PlanRepairs);
    case OutputFormat::Json:
      return WriteTable<RepairJson>(plant, output, PlanRepairs);
    case OutputFormat::Text:
    case OutputFormat::Utf8:
      return WriteReport<RepairReport>(plant, output, format == OutputFormat::Utf8, PlanRepairs);
  }
  return std::nullopt;
}

// --update-hours: the answer Y to the screen's running-hours question, the
// advanced hours saved into the data file as a save writes it.
int UpdateRunHours(const Arguments& arguments, PlantData& plant, const FileName& plantFile) {
  if (!arguments.Has("--update-hours")) return kExitSuccess;
  const EndSignals::Deferral saving;
  if (Failure failure = WriteDataFile(plant, plantFile.Cp866)) {
    return Complain("", *failure, WriteFailureCause(plantFile.Utf8));
  }
  return kExitSuccess;
}

constexpr PlanCommand kSchedule = {".rez", PlanChecks::RepairSchedule, WriteSchedule,
                                   UpdateRunHours};

}  // namespace

int RunScheduleCommand(const Arguments& arguments) { return RunPlanCommand(kSchedule, arguments); }
