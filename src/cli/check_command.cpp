/*
 * Gathers the problems of a data file instead of stopping at the first: those of the plant and a
 * refusal of its calendar's dating are both reported in one run. Only a name or file that cannot
 * be used ends the command early.
 */
#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plant_checks.h"
#include "cli/plant_input.h"
#include "messages/dating_texts.h"
#include "plant/data_file.h"

int RunCheckCommand(const Arguments& arguments) {
  const std::optional<FileName> plantName = NameOnCommandLine(arguments.Operands.front());
  if (!plantName) return kExitDataProblem;
  PlantData plant;
  bool companionRefused = false;
  // The flag counts only in the exit status at the end, so the checks in between run even when it
  // is set.
  const std::optional<InputFile> plantFile = ReadPlantFile(*plantName, plant, &companionRefused);
  if (!plantFile) return kExitDataProblem;
  const bool clean = ReportProblems(*plantFile, PlantProblems(plant, PlanChecks::Both));
  const std::optional<DatingProblem> dating =
      plant.Calendar ? DatingRefusal(*plant.Calendar, plant.DailyFund) : std::nullopt;
  if (dating) {
    Complain(Where(plantFile->Name.Utf8, kHeadingLine), FailureLine(DatingTexts(*dating)));
  }
  return clean && !companionRefused && !dating ? kExitSuccess : kExitDataProblem;
}
