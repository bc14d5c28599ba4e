#include "cli/plan_command.h"

#include <memory>
#include <optional>
#include <string>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plant_input.h"
#include "cli/same_file.h"
#include "cli/scratch_outputs.h"
#include "cli/straight_outputs.h"

namespace {

// The data file's name without its folder and extension.
std::string BaseName(const std::string& utf8) {
  const std::size_t slash = utf8.rfind('/');
  std::string base = slash == std::string::npos ? utf8 : utf8.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.resize(dot);
  return base;
}

// Whether the format's kind dates every plan of a plant with a calendar.
bool DatesEveryPlan(FormatKind kind) {
  switch (kind) {
    case FormatKind::Report:
    case FormatKind::Utf8Report:
      return false;
    case FormatKind::Tables:
    case FormatKind::RepairEvents:
      return true;
  }
  return false;
}

}  // namespace

int RunPlanCommand(const PlanCommand& command, const Arguments& arguments) {
  const OutputFormat* format = FindOutputFormat(arguments.Value("--format", "text"));
  if (format == nullptr || !Writes(command.Writers, *format)) {
    return UsageError("неизвестный формат \"" + arguments.Value("--format") + "\" (" +
                      OutputFormatNames(&command.Writers) + ")");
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
  if (const int refused = RefuseOverInput(*plantFile, *target)) return refused;

  const std::optional<FileStamp> readStamp = StampOf(plantFile->Cp866);
  PlantData plant;
  if (!ReadPlantFile(*plantFile, plant)) return kExitDataProblem;
  // --dates: the report's date column, as the calendar's setting asks for it.
  if (arguments.Has("--dates")) {
    if (!CanDate(*plantFile, plant)) return kExitDataProblem;
    plant.Calendar->DatedReports = true;
  }
  const bool dated =
      plant.Calendar && (plant.Calendar->DatedReports || DatesEveryPlan(format->Kind));
  if (format->Kind == FormatKind::RepairEvents && !CanDate(*plantFile, plant)) {
    return kExitDataProblem;
  }
  if (dated && !CanDate(*plantFile, plant)) return kExitDataProblem;
  const std::vector<PlantProblem> problems = PlantProblems(plant, command.Checks);
  for (const PlantProblem& problem : problems)
    Complain(Where(plantFile->Utf8, problem.Line), problem.What);
  if (!problems.empty()) return kExitDataProblem;

  // A file is written once, straight where it goes, by a format written in
  // blocks; standard output, and the files that a format's writer makes
  // itself, are made aside first.
  std::unique_ptr<CommandOutputs> made;
  if (!target->IsStandardStream() && format->WritesBlocks) {
    made = std::make_unique<StraightOutputs>(*target);
  } else {
    made = std::make_unique<ScratchOutputs>(
        *target, format->Kind == FormatKind::Report ? Conversion::ProgramText : Conversion::Bytes);
  }
  CommandOutputs& outputs = *made;
  if (Failure failure = outputs.Made()) return Complain("", *failure);
  if (Failure failure =
          WritePlan(command.Writers, *format, plant, outputs, options, BaseName(plantFile->Utf8))) {
    return Complain(plantFile->Utf8, *failure);
  }
  if (Failure failure = outputs.Deliver()) return Complain("", *failure);
  if (command.AfterPlan == nullptr) return kExitSuccess;
  return command.AfterPlan(arguments, plant, *plantFile, readStamp);
}
