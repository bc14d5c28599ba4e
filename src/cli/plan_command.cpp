#include "cli/plan_command.h"

#include <array>
#include <optional>
#include <string>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plant_input.h"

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

}  // namespace

int RunPlanCommand(const PlanCommand& command, const Arguments& arguments) {
  const FormatName* format = FindFormat(arguments.Value("--format", "text"));
  if (format == nullptr) {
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

  PlantData plant;
  if (!ReadPlantFile(*plantFile, plant)) return kExitDataProblem;
  if (!ReportProblems(*plantFile, PlantProblems(plant, command.Checks))) return kExitDataProblem;

  OutputFile output(*target);
  if (Failure refused = output.WriteFailure()) {
    return Complain("", *refused, output.SystemError());
  }
  const Failure failure = command.WritePlan(plant, format->Format, output);
  const Failure finished = failure ? output.WriteFailure() : output.Finish();
  // Stopped by an end signal: the program ends by it once the output is gone.
  if (EndSignals::Received()) return kExitDataProblem;
  if (finished) return Complain("", *finished, output.SystemError());
  if (failure) return Complain(plantFile->Name.Utf8, *failure);
  if (command.AfterPlan == nullptr) return kExitSuccess;
  return command.AfterPlan(arguments, plant, plantFile->Name);
}
