/*
 * Reads a plant from its data file and companion file, and reports to the user what is wrong with
 * them. The second ReadPlantFile opens the input and passes it to the first, which does the
 * reading. The plant it fills can then be tested by CanDate, and problems found in it elsewhere go
 * through ReportProblems with the same input.
 */
#include "cli/plant_input.h"

#include "cli/diagnostics.h"
#include "companion/companion_file.h"
#include "files/unfinished_write.h"
#include "messages/dating_texts.h"
#include "plant/data_file.h"
#include "text/cp866.h"

bool CanDate(const FileName& name, const PlantData& plant) {
  if (!plant.Calendar) {
    Complain(name.Utf8,
             "у установки нет календаря (файл " + Cp866ToUtf8(CompanionFileName(name.Cp866)) + ")");
    return false;
  }
  // The calendar is present from here on; the daily fund is passed too, because the dating can be
  // refused for either.
  if (const std::optional<DatingProblem> problem =
          DatingRefusal(*plant.Calendar, plant.DailyFund)) {
    Complain(Where(name.Utf8, kHeadingLine), FailureLine(DatingTexts(*problem)));
    return false;
  }
  return true;
}

bool ReadPlantFile(const InputFile& input, PlantData& plant, bool* companionRefused) {
  if (!input.IsStream) {
    // Has to come before the reader is made, so that the text of an interrupted save is not read
    // as the plant.
    const UnfinishedWriteCheck unfinished = RestoreUnfinishedWrite(input.Name.Cp866);
    if (unfinished.Found != UnfinishedWrite::None) {
      const bool restored = unfinished.Found == UnfinishedWrite::Restored;
      Complain(input.Name.Utf8, std::string(restored ? "запись файла была прервана, прежний текст "
                                                       "восстановлен из копии "
                                                     : "запись файла была прервана, прежний текст "
                                                       "не восстановлен, он остался в копии ") +
                                    Cp866ToUtf8(unfinished.Backup));
      // A restored file is only announced and the reading goes on.
      if (!restored) return false;
    }
  }
  TextFileReader reader = input.Reader();
  int line = 0;
  if (Failure failure = ReadDataFile(plant, reader, &line)) {
    Complain(Where(input.Name.Utf8, line), *failure);
    return false;
  }
  // The flag is set only once the data file has been read; after an earlier return it keeps the
  // caller's value.
  if (companionRefused != nullptr) *companionRefused = false;
  // A stream has no name from which a companion file could be found.
  if (input.IsStream) return true;
  const std::optional<CompanionProblem> problem = ReadCompanionFile(plant, input.Name.Cp866);
  if (companionRefused != nullptr) *companionRefused = problem.has_value();
  // A refused companion file does not make the result false: the caller goes on with the data file
  // alone and learns of it through the flag.
  if (problem) {
    std::string what = Cp866ToUtf8(problem->What);
    if (!problem->Field.empty()) what = "поле \"" + problem->Field + "\": " + what;
    Complain(Where(Cp866ToUtf8(CompanionFileName(input.Name.Cp866)), problem->Line),
             what + " (данные прочитаны без календаря и длительностей ремонтов)");
  }
  return true;
}

std::optional<InputFile> ReadPlantFile(const FileName& name, PlantData& plant,
                                       bool* companionRefused) {
  std::optional<InputFile> input = OpenInput(name);
  if (!input || !ReadPlantFile(*input, plant, companionRefused)) return std::nullopt;
  // The opened input is returned so that later reports, such as those of ReportProblems, refer to
  // the very file that was read.
  return input;
}

namespace {

// The lines of the file's text, the last one counted also without its end.
int LineCount(const InputFile& input) {
  // A reader of its own, so the count does not depend on how far another one has read.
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
  // Counted only when there is something to report, which spares a good file a second pass.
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
