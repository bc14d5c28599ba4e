/*
 * Converts a plant between its data file and a JSON document, one direction per run.
 * RunPlantCommand picks the direction and hands the operand to ToJson or ToDat. Each of them
 * settles the target name and refuses a target that would overwrite the input before writing
 * anything. The plant is passed along in a local PlantData, and the functions return the exit
 * status of the command.
 */
#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/output_file.h"
#include "cli/plant_input.h"
#include "cli/plant_json.h"
#include "cli/same_file.h"
#include "cli/system_reason.h"
#include "companion/companion_file.h"
#include "plant/data_file.h"

namespace {

// A plant's document takes some ten kilobytes; one far beyond is no plant.
constexpr std::size_t kLargestDocument = 1 << 20;

// ReadPlantFile comes first because the default target depends on whether the plant came from a
// stream.
int ToJson(const FileName& plantName, const Arguments& arguments) {
  PlantData plant;
  const std::optional<InputFile> plantFile = ReadPlantFile(plantName, plant);
  if (!plantFile) return kExitDataProblem;
  // A stream has no file name to build a target from, so its document goes to "-"; a named file
  // gives its own name with .json.
  const std::string defaultTarget =
      plantFile->IsStream ? "-" : WithExtension(plantName.Utf8, ".json");
  const std::optional<FileName> target = NameOnCommandLine(arguments.Value("-o", defaultTarget));
  if (!target) return kExitDataProblem;
  if (const int refused = RefuseOverInput(plantFile->Name, *target)) return refused;
  return WriteResult(*target, PlantJsonText(plant));
}

// The data file written where it was asked for: a file as a save writes it,
// with its companion file; standard output gets the data file alone.
int WritePlant(const PlantData& plant, const FileName& target) {
  if (target.IsStandardStream()) {
    return WriteResult(target, DataFileBytes(plant), Conversion::ProgramText);
  }
  // Lives until the function returns, so it spans the check and both writes.
  const EndSignals::Deferral saving;
  // Each step runs only when the one before gave no failure, and the first failure is the one
  // reported.
  Failure failure = CheckWritable(target);
  if (!failure) failure = WriteDataFile(plant, target.Cp866);
  if (!failure) failure = WriteCompanionFile(plant, target.Cp866);
  if (failure) return Complain("", *failure, WriteFailureCause(target.Utf8));
  return kExitSuccess;
}

int ToDat(const FileName& documentName, const Arguments& arguments) {
  if (!arguments.Has("-o"))
    return UsageError("для --to-dat нужен параметр -o с именем файла данных");
  // Unlike ToJson there is no default target, so the data file goes only where the command line
  // says.
  const std::optional<FileName> target = NameOnCommandLine(arguments.Value("-o"));
  if (!target) return kExitDataProblem;
  if (const int refused = RefuseOverInput(documentName, *target)) return refused;
  const std::optional<InputFile> document = OpenInput(documentName, true);
  if (!document) return kExitDataProblem;
  // Checked before parsing; a document of exactly 1048576 bytes still passes.
  if (document->Bytes->size() > kLargestDocument) {
    return Complain(document->Name.Utf8,
                    "документ больше 1 МБ: столько данные установки не занимают");
  }
  PlantData plant;
  if (const std::optional<PlantJsonRefusal> refusal = ReadPlantJson(*document->Bytes, plant)) {
    return Complain(Where(document->Name.Utf8, refusal->Line), refusal->Message);
  }
  // Reached only with a fully accepted document, so a refused one never gets as far as writing the
  // target.
  return WritePlant(plant, *target);
}

}  // namespace

int RunPlantCommand(const Arguments& arguments) {
  const bool toJson = arguments.Has("--to-json");
  // The two are equal when both parameters are given or neither is.
  if (toJson == arguments.Has("--to-dat"))
    return UsageError("нужен один из параметров --to-json и --to-dat");
  // The operands must not be empty here, since front() needs a first element.
  const std::optional<FileName> file = NameOnCommandLine(arguments.Operands.front());
  if (!file) return kExitDataProblem;
  return toJson ? ToJson(*file, arguments) : ToDat(*file, arguments);
}
