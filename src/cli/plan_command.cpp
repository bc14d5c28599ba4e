#include "cli/plan_command.h"

#include <optional>
#include <string>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plant_input.h"
#include "cli/scratch_outputs.h"

int RunPlanCommand(const PlanCommand& command, const Arguments& arguments) {
  const OutputFormat* format = FindOutputFormat(arguments.Value("--format", "text"));
  if (format == nullptr) {
    return UsageError("неизвестный формат \"" + arguments.Value("--format") + "\" (" +
                      OutputFormatNames() + ")");
  }
  const FormatOptions options{.DecimalComma = arguments.Has("--decimal-comma")};
  if (options.DecimalComma && !format->TakesDecimalComma) {
    return UsageError("параметр \"--decimal-comma\" не для формата " + std::string(format->Name));
  }
  const std::optional<FileName> plantFile = NameOnCommandLine(arguments.Operands.front());
  if (!plantFile) return kExitDataProblem;
  const std::optional<FileName> target = NameOnCommandLine(arguments.Value(
      "-o",
      WithExtension(plantFile->Utf8, command.ReportExtension) + std::string(format->Extension)));
  if (!target) return kExitDataProblem;

  PlantData plant;
  if (!ReadPlantFile(*plantFile, plant)) return kExitDataProblem;
  const std::vector<PlantProblem> problems = PlantProblems(plant, command.Checks);
  for (const PlantProblem& problem : problems)
    Complain(Where(plantFile->Utf8, problem.Line), problem.What);
  if (!problems.empty()) return kExitDataProblem;

  ScratchOutputs outputs(*target);
  if (Failure failure = outputs.Made()) return Complain("", *failure);
  if (Failure failure = WritePlan(command.Writers, *format, plant, outputs, options)) {
    return Complain(plantFile->Utf8, *failure);
  }
  if (Failure failure = outputs.Deliver()) return Complain("", *failure);
  if (command.AfterPlan == nullptr) return kExitSuccess;
  return command.AfterPlan(arguments, plant, *plantFile);
}
