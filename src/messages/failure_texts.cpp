#include "messages/failure_texts.h"

#include <cerrno>

#include "text/cp866.h"

namespace {

std::string Quoted(const std::string& name) { return "~\"" + name + "\"~"; }

}  // namespace

ErrorTexts FailureTexts(const Fault& fault) {
  const std::string product = Cp866("~\"Продукт\"~") + fault.Item;
  const std::string apparatus = Cp866("~\"Аппарат\"~") + fault.Item;
  switch (fault.Kind) {
    case FaultKind::OpenFile:
      return {Cp866("Ошибка открытия файла"), Quoted(fault.Item),
              SystemReasonText(fault.SystemError)};
    case FaultKind::WriteFile:
      return {Cp866("Ошибка записи файла"), Quoted(fault.Item),
              SystemReasonText(fault.SystemError)};
    case FaultKind::FileNotFound:
      return {Cp866("Файл не найден"), Quoted(fault.Item)};
    case FaultKind::DataFileHeading:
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
  return {};
}

std::string FailureTitle(FaultKind kind) {
  switch (kind) {
    case FaultKind::OpenFile:
    case FaultKind::WriteFile:
    case FaultKind::FileNotFound:
    case FaultKind::DataFileHeading:
    case FaultKind::DataFileProduct:
    case FaultKind::DataFileApparatus:
      return Cp866("ОШИБКА ФАЙЛА");
    case FaultKind::ZeroBatchSize:
    case FaultKind::TooManyBatches:
    case FaultKind::ZeroDailyFund:
    case FaultKind::ZeroRepairPeriod:
    case FaultKind::ZeroRepairCycle:
    case FaultKind::CycleNotMultipleOfPeriod:
    case FaultKind::ZeroStageUnits:
    case FaultKind::NoProducts:
      return Cp866("ОШИБКА В ДАННЫХ");
  }
  return {};
}

std::string SystemReasonText(int systemError) {
  switch (systemError) {
    case 0:
      return {};
    case ENOSPC:
      return Cp866("Нет места на диске");
    case EDQUOT:
      return Cp866("Превышена квота диска");
    case EACCES:
    case EPERM:
      return Cp866("Нет прав доступа");
    case EROFS:
      return Cp866("Диск только для чтения");
    case ENOENT:
      return Cp866("Нет такого файла или папки");
    case ENOTDIR:
      return Cp866("Часть пути - не папка");
    case EISDIR:
      return Cp866("Это папка, а не файл");
    case ENAMETOOLONG:
      return Cp866("Слишком длинное имя");
    case EFBIG:
      return Cp866("Файл слишком велик");
    case EIO:
      return Cp866("Ошибка ввода-вывода диска");
    case ETXTBSY:
    case EBUSY:
      return Cp866("Файл занят");
    case ELOOP:
      return Cp866("Слишком много ссылок в пути");
    default:
      return Cp866("Ошибка системы N ") + std::to_string(systemError);
  }
}
