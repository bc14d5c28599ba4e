#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plant_checks.h"
#include "cli/plant_input.h"

int RunCheckCommand(const Arguments& arguments) {
  const std::optional<FileName> plantName = NameOnCommandLine(arguments.Operands.front());
  if (!plantName) return kExitDataProblem;
  PlantData plant;
  const std::optional<InputFile> plantFile = ReadPlantFile(*plantName, plant);
  if (!plantFile) return kExitDataProblem;
  const std::vector<PlantProblem> problems = PlantProblems(plant, PlanChecks::Both);
  for (const PlantProblem& problem : problems) {
    Complain(Where(plantFile->Name.Utf8, problem.Line), problem.What);
  }
  return problems.empty() ? kExitSuccess : kExitDataProblem;
}
