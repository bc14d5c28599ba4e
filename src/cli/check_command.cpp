#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/plant_checks.h"
#include "cli/plant_input.h"

int RunCheckCommand(const Arguments& arguments) {
  const std::optional<FileName> plantName = NameOnCommandLine(arguments.Operands.front());
  if (!plantName) return kExitDataProblem;
  PlantData plant;
  const std::optional<InputFile> plantFile = ReadPlantFile(*plantName, plant);
  if (!plantFile) return kExitDataProblem;
  const bool clean = ReportProblems(*plantFile, PlantProblems(plant, PlanChecks::Both));
  return clean ? kExitSuccess : kExitDataProblem;
}
