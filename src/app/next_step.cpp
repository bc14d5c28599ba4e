/*
 * Matches a command with the counts and names in the plant data and gives back the text to show,
 * changing nothing. One function looks before the command runs and objects to a zero count; the
 * other looks after it for names still blank, products before apparatus. The texts are returned in
 * code page 866.
 */
#include "app/next_step.h"

#include "commands/plan_commands.h"
#include "text/cp866.h"

namespace {

MissingStep CountsFirst(const char* whatUtf8) {
  return {Cp866(whatUtf8), Cp866("~Сначала задайте общие сведения (F6)~"),
          Cp866("или откройте файл данных (F3)")};
}

// Whether a record of 1..count has no name yet: its data is still to enter.
template <typename Names>
bool UnnamedIn(const Names& names, int count) {
  // Records are numbered from 1, and a count of 0 gives false. A name of blanks alone counts as
  // missing, like an empty one.
  for (int k = 1; k <= count; ++k) {
    if (names[k].find_first_not_of(' ') == std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::optional<MissingStep> StepMissingFor(const PlantData& plant, tui::Command command) {
  const bool products = plant.ProductCount > 0;
  const bool apparatus = plant.ApparatusCount > 0;
  switch (command) {
    case PlanCmd::ProductData:
      if (!products) return CountsFirst("Число продуктов не задано");
      break;
    case PlanCmd::ApparatusData:
    case PlanCmd::CorrectApparatus:
      if (!apparatus) return CountsFirst("Число аппаратов не задано");
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> NextStepAfter(const PlantData& plant, tui::Command command,
                                         bool hasDataFile) {
  const bool products = UnnamedIn(plant.ProductNames, plant.ProductCount);
  const bool apparatus = UnnamedIn(plant.ApparatusNames, plant.ApparatusCount);
  switch (command) {
    case PlanCmd::GeneralInfo:
      if (products) return Cp866("Далее: F7 - данные по продуктам");
      if (apparatus) return Cp866("Далее: F8 - данные по аппаратам");
      break;
    case PlanCmd::ProductData:
      if (apparatus) return Cp866("Далее: F8 - данные по аппаратам");
      break;
    case PlanCmd::ApparatusData:
      // With no products the flag is false as well, so the count is tested too; 0 products would
      // otherwise point to the calculation.
      if (!hasDataFile && !products && !apparatus && plant.ProductCount > 0)
        return Cp866("Далее: Alt-F9 - расчет ППР, F2 - запись");
      break;
    default:
      break;
  }
  return std::nullopt;
}
