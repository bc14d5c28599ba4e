#include "cli/plant_input.h"

#include "cli/diagnostics.h"
#include "plant/data_file.h"

bool ReadPlantFile(const InputFile& input, PlantData& plant) {
  TextFileReader reader = input.Reader();
  int line = 0;
  if (Failure failure = ReadDataFile(plant, reader, &line)) {
    Complain(Where(input.Name.Utf8, line), *failure);
    return false;
  }
  return true;
}

std::optional<InputFile> ReadPlantFile(const FileName& name, PlantData& plant) {
  std::optional<InputFile> input = OpenInput(name);
  if (!input || !ReadPlantFile(*input, plant)) return std::nullopt;
  return input;
}
