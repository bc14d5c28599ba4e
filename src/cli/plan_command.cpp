#include "cli/plan_command.h"

#include <array>
#include <optional>
#include <string>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/output_file.h"
#include "cli/plant_input.h"
#include "cli/same_file.h"
#include "cli/scratch_file.h"

namespace {

struct FormatName {
  std::string_view Name;
  OutputFormat Format;
  std::string_view Extension;  // appended to the report's name by default
};

constexpr std::array<FormatName, 5> kFormats = {{
    {"text", OutputFormat::Text, ""},
    {"utf8", OutputFormat::Utf8, ".txt"},
    {"csv", OutputFormat::Csv, ".csv"},
    {"json", OutputFormat::Json, ".json"},
    {"ics", OutputFormat::Ics, ".ics"},
}};

// The data file's name without its folder and extension.
std::string BaseName(const std::string& utf8) {
  const std::size_t slash = utf8.rfind('/');
  std::string base = slash == std::string::npos ? utf8 : utf8.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.resize(dot);
  return base;
}

const FormatName* FindFormat(std::string_view name) {
  for (const FormatName& format : kFormats) {
    if (format.Name == name) return &format;
  }
  return nullptr;
}

// Puts the scratch file where it was asked for.
Failure Deliver(const ScratchFile& scratch, const FileName& target, OutputFormat format) {
  OutputFile output(target);
  const Failure copied =
      CopyInto(output, scratch.Name(),
               format == OutputFormat::Utf8 ? Conversion::Utf8Lines : Conversion::Bytes);
  const Failure finished = output.Finish();
  return copied ? copied : finished;
}

}  // namespace

int RunPlanCommand(const PlanCommand& command, const Arguments& arguments) {
  const FormatName* format = FindFormat(arguments.Value("--format", "text"));
  if (format == nullptr || (format->Format == OutputFormat::Ics && !command.TakesIcs)) {
    return UsageError("неизвестный формат \"" + arguments.Value("--format") +
                      "\" (text, utf8, csv, json)");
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
      plant.Calendar && (plant.Calendar->DatedReports || format->Format == OutputFormat::Csv ||
                         format->Format == OutputFormat::Json);
  if (format->Format == OutputFormat::Ics && !CanDate(*plantFile, plant)) return kExitDataProblem;
  if (dated && !CanDate(*plantFile, plant)) return kExitDataProblem;
  const std::vector<PlantProblem> problems = PlantProblems(plant, command.Checks);
  for (const PlantProblem& problem : problems)
    Complain(Where(plantFile->Utf8, problem.Line), problem.What);
  if (!problems.empty()) return kExitDataProblem;

  const ScratchFile scratch;
  if (Failure failure = scratch.Made()) return Complain("", *failure);
  if (Failure failure =
          command.WritePlan(plant, format->Format, scratch.Name(), BaseName(plantFile->Utf8))) {
    return Complain(plantFile->Utf8, *failure);
  }
  if (Failure failure = Deliver(scratch, *target, format->Format)) return Complain("", *failure);
  if (command.AfterPlan == nullptr) return kExitSuccess;
  return command.AfterPlan(arguments, plant, *plantFile, readStamp);
}
