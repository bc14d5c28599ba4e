#include <fstream>

#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/output_file.h"
#include "cli/plant_input.h"
#include "cli/plant_json.h"
#include "cli/same_file.h"
#include "cli/scratch_file.h"
#include "companion/companion_file.h"
#include "plant/data_file.h"

namespace {

// A plant's document takes some ten kilobytes; one far beyond is no plant.
constexpr std::size_t kLargestDocument = 1 << 20;

int ToJson(const FileName& plantFile, const Arguments& arguments) {
  const std::optional<FileName> target =
      NameOnCommandLine(arguments.Value("-o", WithExtension(plantFile.Utf8, ".json")));
  if (!target) return kExitDataProblem;
  if (const int refused = RefuseOverInput(plantFile, *target)) return refused;
  PlantData plant;
  if (!ReadPlantFile(plantFile, plant)) return kExitDataProblem;
  OutputFile output(*target);
  output.Write(PlantJsonText(plant));
  if (Failure failure = output.Finish()) return Complain("", *failure);
  return kExitSuccess;
}

// The data file written where it was asked for: a file as a save writes it,
// with its companion file, standard output through a scratch file (the data
// file alone).
Failure WritePlant(const PlantData& plant, const FileName& target) {
  if (!target.IsStandardStream()) {
    if (Failure refused = CheckWritable(target)) return refused;
    if (Failure failure = WriteDataFile(plant, target.Cp866)) return failure;
    return WriteCompanionFile(plant, target.Cp866);
  }
  const ScratchFile scratch;
  if (Failure failure = scratch.Made()) return failure;
  if (Failure failure = WriteDataFile(plant, scratch.Name())) return failure;
  OutputFile output(target);
  const Failure copied = CopyInto(output, scratch.Name(), Conversion::ProgramText);
  const Failure finished = output.Finish();
  return copied ? copied : finished;
}

int ToDat(const FileName& documentFile, const Arguments& arguments) {
  if (!arguments.Has("-o"))
    return UsageError("для --to-dat нужен параметр -o с именем файла данных");
  const std::optional<FileName> target = NameOnCommandLine(arguments.Value("-o"));
  if (!target) return kExitDataProblem;
  if (const int refused = RefuseOverInput(documentFile, *target)) return refused;
  if (Failure failure = CheckReadable(documentFile)) return Complain("", *failure);
  std::ifstream in(documentFile.Utf8, std::ios::binary);
  std::string text(kLargestDocument + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return Complain("", Fault{FaultKind::OpenFile, std::string(documentFile.Cp866)});
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestDocument) {
    return Complain(documentFile.Utf8,
                    "документ больше 1 МБ: столько данные установки не занимают");
  }
  PlantData plant;
  if (const std::optional<PlantJsonRefusal> refusal = ReadPlantJson(text, plant)) {
    return Complain(Where(documentFile.Utf8, refusal->Line), refusal->Message);
  }
  if (Failure failure = WritePlant(plant, *target)) return Complain("", *failure);
  return kExitSuccess;
}

}  // namespace

int RunPlantCommand(const Arguments& arguments) {
  const bool toJson = arguments.Has("--to-json");
  if (toJson == arguments.Has("--to-dat"))
    return UsageError("нужен один из параметров --to-json и --to-dat");
  const std::optional<FileName> file = NameOnCommandLine(arguments.Operands.front());
  if (!file) return kExitDataProblem;
  return toJson ? ToJson(*file, arguments) : ToDat(*file, arguments);
}
