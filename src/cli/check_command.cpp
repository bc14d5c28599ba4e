/*
 * Reads the plant file, gathers the problems for both plans and prints a message for each instead
 * of stopping at the first. One problem is enough for kExitDataProblem, the status an unreadable
 * file gives as well.
 */
#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plant_checks.h"
#include "cli/plant_input.h"

int RunCheckCommand(const Arguments& arguments) {
  const std::optional<FileName> plantFile = NameOnCommandLine(arguments.Operands.front());
  if (!plantFile) return kExitDataProblem;
  PlantData plant;
  if (!ReadPlantFile(*plantFile, plant)) return kExitDataProblem;
  const std::vector<PlantProblem> problems = PlantProblems(plant, PlanChecks::Both);
  for (const PlantProblem& problem : problems) {
    Complain(Where(plantFile->Utf8, problem.Line), problem.What);
  }
  return problems.empty() ? kExitSuccess : kExitDataProblem;
}
