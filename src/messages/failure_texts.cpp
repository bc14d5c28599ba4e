/*
 * Turns a fault into the two lines of the error box: the kind of error, then the object it
 * concerns. The fixed texts are converted by Cp866 while the fault's Item is joined on as it
 * stands, so Item has to be in code page 866 already.
 */
#include "messages/failure_texts.h"

#include "text/cp866.h"

namespace {

std::string Quoted(const std::string& name) { return "~\"" + name + "\"~"; }

}  // namespace

ErrorTexts FailureTexts(const Fault& fault) {
  // Several cases share these two. Item follows the closing tilde and so stays outside the
  // highlighted part.
  const std::string product = Cp866("~\"Продукт\"~") + fault.Item;
  const std::string apparatus = Cp866("~\"Аппарат\"~") + fault.Item;
  switch (fault.Kind) {
    case FaultKind::OpenFile:
      return {Cp866("Ошибка открытия файла"), Quoted(fault.Item)};
    case FaultKind::WriteFile:
      return {Cp866("Ошибка записи файла"), Quoted(fault.Item)};
    case FaultKind::FileNotFound:
      return {Cp866("Файл не найден"), Quoted(fault.Item)};
    case FaultKind::DataFileHeading:
      // The heading belongs to no single product or apparatus, so the object is a fixed text and
      // Item is not used.
      return {Cp866("Ошибка считывания"), Cp866("~\"Число апп, прод, сут.фонд\"~")};
    case FaultKind::DataFileProduct:
      return {Cp866("Ошибка считывания"), product};
    case FaultKind::DataFileApparatus:
      return {Cp866("Ошибка считывания"), apparatus};
    case FaultKind::ZeroBatchSize:
      return {Cp866("Ошибка! Размер партии=0"), product};
    case FaultKind::TooManyBatches:
      return {Cp866("Ошибка! Партий больше 32767"), product};
    case FaultKind::ZeroDailyFund:
      return {Cp866("Ошибка! Суточный фонд=0"), Cp866("~\"Суточный фонд\"~")};
    case FaultKind::ZeroRepairPeriod:
      return {Cp866("Ошибка! Меж.рем. период=0"), apparatus};
    case FaultKind::ZeroRepairCycle:
      return {Cp866("Ошибка! Меж.рем. цикл=0"), apparatus};
    case FaultKind::CycleNotMultipleOfPeriod:
      return {Cp866("Ошибка! Рем.цикл не кратен периоду"), apparatus};
    case FaultKind::ZeroStageUnits:
      return {Cp866("Ошибка! Число ап. на стадии=0"), apparatus};
    case FaultKind::NoProducts:
      return {Cp866("Ошибка! Число продуктов=0"), Cp866("~\"Общие сведения\"~")};
  }
  // Reached only by a kind that no case above handles.
  return {};
}
