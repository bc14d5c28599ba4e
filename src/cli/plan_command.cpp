/*
 * Runs a planning command from its arguments to an exit status. The format, its options and the
 * file names are settled first, then the plant is read and checked, and only then are the outputs
 * opened, so that a refused plant touches no target. WritePlan fills the outputs, which are
 * finished only if it succeeded; the command's own follow-up step comes last.
 */
#include "cli/plan_command.h"

#include <optional>
#include <string>

#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/plan_files.h"
#include "cli/plant_input.h"
#include "cli/same_file.h"

namespace {

// The data file's name without its folder and extension.
std::string BaseName(const std::string& utf8) {
  const std::size_t slash = utf8.rfind('/');
  std::string base = slash == std::string::npos ? utf8 : utf8.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  // A dot in first place is part of the name: "plants/mill.v2.dat" gives "mill.v2", but ".dat"
  // stays ".dat".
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
  const std::optional<FileName> plantName = NameOnCommandLine(arguments.Operands.front());
  if (!plantName) return kExitDataProblem;
  const std::optional<InputFile> plantFile = OpenInput(*plantName);
  if (!plantFile) return kExitDataProblem;
  // A stream has no file to write the hours back to, so this is refused before the plant is read.
  if (plantFile->IsStream && arguments.Has("--update-hours")) {
    return UsageError("--update-hours: данные прочитаны из потока, записать наработку некуда");
  }
  // With the report extension ".rez" and a format extension ".csv", "mill.dat" gives
  // "mill.rez.csv".
  const std::string defaultTarget = plantFile->IsStream
                                        ? "-"
                                        : WithExtension(plantName->Utf8, command.ReportExtension) +
                                              std::string(format->Extension);
  const std::optional<FileName> target = NameOnCommandLine(arguments.Value("-o", defaultTarget));
  if (!target) return kExitDataProblem;
  if (const int refused = RefuseOverInput(plantFile->Name, *target)) return refused;

  // Taken before the read: a stamp taken afterwards could already belong to newer content than the
  // plant holds.
  const std::optional<FileStamp> readStamp = StampOf(plantFile->Name.Cp866);
  PlantData plant;
  if (!ReadPlantFile(*plantFile, plant)) return kExitDataProblem;
  // --dates: the report's date column, as the calendar's setting asks for it.
  if (arguments.Has("--dates")) {
    // Asked before plant.Calendar is dereferenced, since a plant may have none.
    if (!CanDate(plantFile->Name, plant)) return kExitDataProblem;
    plant.Calendar->DatedReports = true;
  }
  const bool dated =
      plant.Calendar && (plant.Calendar->DatedReports || DatesEveryPlan(format->Kind));
  // Checked even without a calendar, where `dated` is false and the next check would let the plant
  // through.
  if (format->Kind == FormatKind::RepairEvents && !CanDate(plantFile->Name, plant)) {
    return kExitDataProblem;
  }
  if (dated && !CanDate(plantFile->Name, plant)) return kExitDataProblem;
  if (!ReportProblems(*plantFile, PlantProblems(plant, command.Checks))) return kExitDataProblem;

  PlanFiles outputs(*target, format->Kind == FormatKind::Report);
  if (Failure refused = outputs.WriteFailure()) {
    return Complain("", *refused, outputs.SystemError());
  }
  const Failure failure =
      WritePlan(command.Writers, *format, plant, outputs, options, BaseName(plantFile->Name.Utf8));
  // After a failed plan the outputs are not finished, so named files are discarded; a write
  // failure is still looked up, because it may be what stopped the plan and is then reported in
  // its place.
  const Failure finished = failure ? outputs.WriteFailure() : outputs.Finish();
  // Stopped by an end signal: the program ends by it once the files are gone.
  if (EndSignals::Received()) return kExitDataProblem;
  if (finished) return Complain("", *finished, outputs.SystemError());
  // Reached only when no output failed, so the fault is reported against the data file.
  if (failure) return Complain(plantFile->Name.Utf8, *failure);
  if (command.AfterPlan == nullptr) return kExitSuccess;
  return command.AfterPlan(arguments, plant, plantFile->Name, readStamp);
}
