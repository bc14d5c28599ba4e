#include "cli/plan_command.h"

#include <array>
#include <optional>
#include <string>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/output_file.h"
#include "cli/plant_input.h"
#include "cli/scratch_file.h"

namespace {

struct FormatName {
  std::string_view Name;
  OutputFormat Format;
  std::string_view Extension;  // appended to the report's name by default
};

constexpr std::array<FormatName, 4> kFormats = {{
    {"text", OutputFormat::Text, ""},
    {"utf8", OutputFormat::Utf8, ".txt"},
    {"csv", OutputFormat::Csv, ".csv"},
    {"json", OutputFormat::Json, ".json"},
}};

const FormatName* FindFormat(std::string_view name) {
  for (const FormatName& format : kFormats) {
    if (format.Name == name) return &format;
  }
  return nullptr;
}

// Puts the scratch file where it was asked for.
Failure Deliver(const ScratchFile& scratch, const FileName& target, OutputFormat format) {
  OutputFile output(target);
  const Conversion conversion = format == OutputFormat::Utf8   ? Conversion::Utf8Lines
                                : format == OutputFormat::Text ? Conversion::ProgramText
                                                               : Conversion::Bytes;
  const Failure copied = CopyInto(output, scratch.Name(), conversion);
  const Failure finished = output.Finish();
  return copied ? copied : finished;
}

}  // namespace

int RunPlanCommand(const PlanCommand& command, const Arguments& arguments) {
  const FormatName* format = FindFormat(arguments.Value("--format", "text"));
  if (format == nullptr) {
    return UsageError("неизвестный формат \"" + arguments.Value("--format") +
                      "\" (text, utf8, csv, json)");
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

  const ScratchFile scratch;
  if (Failure failure = scratch.Made()) return Complain("", *failure);
  if (Failure failure = command.WritePlan(plant, format->Format, scratch.Name())) {
    return Complain(plantFile->Utf8, *failure);
  }
  if (Failure failure = Deliver(scratch, *target, format->Format)) return Complain("", *failure);
  if (command.AfterPlan == nullptr) return kExitSuccess;
  return command.AfterPlan(arguments, plant, *plantFile);
}
