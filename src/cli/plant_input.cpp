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
  if (const std::optional<DatingProblem> problem =
          DatingRefusal(*plant.Calendar, plant.DailyFund)) {
    Complain(Where(name.Utf8, kHeadingLine), FailureLine(DatingTexts(*problem)));
    return false;
  }
  return true;
}

bool ReadPlantFile(const FileName& name, PlantData& plant, bool* companionRefused) {
  if (Failure failure = CheckReadable(name)) {
    Complain("", *failure);
    return false;
  }
  const UnfinishedWriteCheck unfinished = RestoreUnfinishedWrite(name.Cp866);
  if (unfinished.Found != UnfinishedWrite::None) {
    const bool restored = unfinished.Found == UnfinishedWrite::Restored;
    Complain(name.Utf8, std::string(restored ? "запись файла была прервана, прежний текст "
                                               "восстановлен из копии "
                                             : "запись файла была прервана, прежний текст не "
                                               "восстановлен, он остался в копии ") +
                            Cp866ToUtf8(unfinished.Backup));
    if (!restored) return false;
  }
  int line = 0;
  if (Failure failure = ReadDataFile(plant, name.Cp866, &line)) {
    Complain(Where(name.Utf8, line), *failure);
    return false;
  }
  const std::optional<CompanionProblem> problem = ReadCompanionFile(plant, name.Cp866);
  if (companionRefused != nullptr) *companionRefused = problem.has_value();
  if (problem) {
    std::string what = Cp866ToUtf8(problem->What);
    if (!problem->Field.empty()) what = "поле \"" + problem->Field + "\": " + what;
    Complain(Where(Cp866ToUtf8(CompanionFileName(name.Cp866)), problem->Line),
             what + " (данные прочитаны без календаря и длительностей ремонтов)");
  }
  return true;
}
