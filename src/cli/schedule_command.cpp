#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plan_command.h"
#include "plant/data_file.h"

namespace {

// --update-hours: the answer Y to the screen's running-hours question, the
// advanced hours saved into the data file as a save writes it.
int UpdateRunHours(const Arguments& arguments, PlantData& plant, const FileName& plantFile) {
  if (!arguments.Has("--update-hours")) return kExitSuccess;
  if (Failure failure = WriteDataFile(plant, plantFile.Cp866)) return Complain("", *failure);
  return kExitSuccess;
}

constexpr PlanCommand kSchedule = {".rez", PlanChecks::RepairSchedule, kRepairPlanWriters,
                                   UpdateRunHours};

}  // namespace

int RunScheduleCommand(const Arguments& arguments) { return RunPlanCommand(kSchedule, arguments); }
