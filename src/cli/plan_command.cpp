#include "cli/plan_command.h"

#include <array>
#include <optional>
#include <string>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plant_input.h"
#include "cli/same_file.h"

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

}  // namespace

int RunPlanCommand(const PlanCommand& command, const Arguments& arguments) {
  const FormatName* format = FindFormat(arguments.Value("--format", "text"));
  if (format == nullptr || (format->Format == OutputFormat::Ics && !command.TakesIcs)) {
    return UsageError("неизвестный формат \"" + arguments.Value("--format") +
                      "\" (text, utf8, csv, json)");
  }
  const std::optional<FileName> plantName = NameOnCommandLine(arguments.Operands.front());
  if (!plantName) return kExitDataProblem;
  const std::optional<InputFile> plantFile = OpenInput(*plantName);
  if (!plantFile) return kExitDataProblem;
  if (plantFile->IsStream && arguments.Has("--update-hours")) {
    return UsageError("--update-hours: данные прочитаны из потока, записать наработку некуда");
  }
  const std::string defaultTarget = plantFile->IsStream
                                        ? "-"
                                        : WithExtension(plantName->Utf8, command.ReportExtension) +
                                              std::string(format->Extension);
  const std::optional<FileName> target = NameOnCommandLine(arguments.Value("-o", defaultTarget));
  if (!target) return kExitDataProblem;
  if (const int refused = RefuseOverInput(plantFile->Name, *target)) return refused;

  const std::optional<FileStamp> readStamp = StampOf(plantFile->Name.Cp866);
  PlantData plant;
  if (!ReadPlantFile(*plantFile, plant)) return kExitDataProblem;
  // --dates: the report's date column, as the calendar's setting asks for it.
  if (arguments.Has("--dates")) {
    if (!CanDate(plantFile->Name, plant)) return kExitDataProblem;
    plant.Calendar->DatedReports = true;
  }
  const bool dated =
      plant.Calendar && (plant.Calendar->DatedReports || format->Format == OutputFormat::Csv ||
                         format->Format == OutputFormat::Json);
  if (format->Format == OutputFormat::Ics && !CanDate(plantFile->Name, plant))
    return kExitDataProblem;
  if (dated && !CanDate(plantFile->Name, plant)) return kExitDataProblem;
  if (!ReportProblems(*plantFile, PlantProblems(plant, command.Checks))) return kExitDataProblem;

  OutputFile output(*target);
  if (Failure refused = output.WriteFailure()) {
    return Complain("", *refused, output.SystemError());
  }
  const Failure failure =
      command.WritePlan(plant, format->Format, output, BaseName(plantFile->Name.Utf8));
  const Failure finished = failure ? output.WriteFailure() : output.Finish();
  // Stopped by an end signal: the program ends by it once the output is gone.
  if (EndSignals::Received()) return kExitDataProblem;
  if (finished) return Complain("", *finished, output.SystemError());
  if (failure) return Complain(plantFile->Name.Utf8, *failure);
  if (command.AfterPlan == nullptr) return kExitSuccess;
  return command.AfterPlan(arguments, plant, plantFile->Name, readStamp);
}
