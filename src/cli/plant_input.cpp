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

namespace {

// The lines of the file's text, the last one counted also without its end.
int LineCount(const InputFile& input) {
  TextFileReader reader = input.Reader();
  int lines = 0;
  while (!reader.AtEnd()) {
    reader.ReadLine(0);
    ++lines;
  }
  return lines;
}

}  // namespace

bool ReportProblems(const InputFile& input, const std::vector<PlantProblem>& problems) {
  if (problems.empty()) return true;
  const int lines = LineCount(input);
  for (const PlantProblem& problem : problems) {
    if (problem.Line <= lines) {
      Complain(Where(input.Name.Utf8, problem.Line), problem.What);
    } else {
      const std::string missing =
          lines == 0 ? "файл пуст"
                     : "нет строки " + std::to_string(problem.Line) + " (файл кончается строкой " +
                           std::to_string(lines) + ", недостающее читается как 0)";
      Complain(input.Name.Utf8, missing + ": " + FailureLine(FailureTexts(problem.What)));
    }
  }
  return false;
}
