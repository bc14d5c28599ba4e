#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plan_command.h"
#include "cli/repair_csv.h"
#include "cli/repair_ics.h"
#include "cli/repair_json.h"
#include "cli/system_reason.h"
#include "plant/data_file.h"
#include "schedule/repair_report.h"
#include "schedule/repair_schedule.h"

namespace {

Failure WriteSchedule(PlantData& plant, OutputFormat format, OutputFile& output,
                      std::string_view plantName) {
  switch (format) {
    case OutputFormat::Ics: {
      RepairIcs table(output, plant, plantName);
      StopOnEndSignal progress;
      const Failure failure = PlanRepairs(plant, table, &progress);
      const Failure closed = table.Close();
      return failure ? failure : closed;
    }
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
// advanced hours saved into the data file as a save writes it; refused when
// another program wrote the file after it was read.
int UpdateRunHours(const Arguments& arguments, PlantData& plant, const FileName& plantFile,
                   const std::optional<FileStamp>& readStamp) {
  if (!arguments.Has("--update-hours")) return kExitSuccess;
  const std::optional<FileStamp> now = StampOf(plantFile.Cp866);
  if (!readStamp || !now || !readStamp->Unchanged(*now)) {
    return Complain(plantFile.Utf8,
                    "файл изменён другой программой после загрузки; наработка не записана");
  }
  const EndSignals::Deferral saving;
  if (Failure failure = WriteDataFile(plant, plantFile.Cp866)) {
    return Complain("", *failure, WriteFailureCause(plantFile.Utf8));
  }
  return kExitSuccess;
}

constexpr PlanCommand kSchedule = {".rez", PlanChecks::RepairSchedule, true, WriteSchedule,
                                   UpdateRunHours};

}  // namespace

int RunScheduleCommand(const Arguments& arguments) { return RunPlanCommand(kSchedule, arguments); }
