#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plant_checks.h"
#include "cli/plant_input.h"
#include "messages/dating_texts.h"
#include "plant/data_file.h"

int RunCheckCommand(const Arguments& arguments) {
  const std::optional<FileName> plantFile = NameOnCommandLine(arguments.Operands.front());
  if (!plantFile) return kExitDataProblem;
  PlantData plant;
  bool companionRefused = false;
  if (!ReadPlantFile(*plantFile, plant, &companionRefused)) return kExitDataProblem;
  const std::vector<PlantProblem> problems = PlantProblems(plant, PlanChecks::Both);
  for (const PlantProblem& problem : problems) {
    Complain(Where(plantFile->Utf8, problem.Line), problem.What);
  }
  const std::optional<DatingProblem> dating =
      plant.Calendar ? DatingRefusal(*plant.Calendar, plant.DailyFund) : std::nullopt;
  if (dating) Complain(Where(plantFile->Utf8, kHeadingLine), FailureLine(DatingTexts(*dating)));
  return problems.empty() && !companionRefused && !dating ? kExitSuccess : kExitDataProblem;
}
