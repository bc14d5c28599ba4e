/*
 * Describes the repair schedule to the shared plan command: how each form of the result is
 * written, which checks apply and how the running hours are saved. The report and the calendar run
 * the same calculation, PlanRepairs, and differ only in the object that receives its rows.
 */
#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/end_signals.h"
#include "cli/exit_status.h"
#include "cli/plan_command.h"
#include "cli/repair_ics.h"
#include "cli/system_reason.h"
#include "formats/plan_tables.h"
#include "plant/data_file.h"
#include "schedule/repair_report.h"
#include "schedule/repair_schedule.h"

namespace {

const PlanWriters kScheduleWriters = {
    [](PlantData& plant, std::string_view fileName, BlockDestination& destination) {
      RepairReport report(fileName, plant, &destination);
      return PlanAndClose(plant, report, StoppedByEndSignals(PlanRepairs));
    },
    RepairTables,
    [](PlantData& plant, std::string_view fileName, BlockDestination& destination,
       std::string_view plantName) {
      RepairIcs events(destination, fileName, plant, plantName);
      return PlanAndClose(plant, events, StoppedByEndSignals(PlanRepairs));
    },
};

// --update-hours: the answer Y to the screen's running-hours question, the
// advanced hours saved into the data file as a save writes it; refused when
// another program wrote the file after it was read.
int UpdateRunHours(const Arguments& arguments, PlantData& plant, const FileName& plantFile,
                   const std::optional<FileStamp>& readStamp) {
  // Without the option the data file is left alone and the step succeeds.
  if (!arguments.Has("--update-hours")) return kExitSuccess;
  const std::optional<FileStamp> now = StampOf(plantFile.Cp866);
  // A missing stamp, from the reading or from now, counts as a change. The save writes the whole
  // plant, so going on would overwrite what the other program wrote.
  if (!readStamp || !now || !readStamp->Unchanged(*now)) {
    return Complain(plantFile.Utf8,
                    "файл изменён другой программой после загрузки; наработка не записана");
  }
  // Lives until the function returns, so it spans the write and the message about its failure.
  const EndSignals::Deferral saving;
  if (Failure failure = WriteDataFile(plant, plantFile.Cp866)) {
    return Complain("", *failure, WriteFailureCause(plantFile.Utf8));
  }
  return kExitSuccess;
}

const PlanCommand kSchedule = {".rez", PlanChecks::RepairSchedule, kScheduleWriters,
                               UpdateRunHours};

}  // namespace

int RunScheduleCommand(const Arguments& arguments) { return RunPlanCommand(kSchedule, arguments); }
