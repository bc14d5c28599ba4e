/*
 * Turns a fault into the lines and the title of the error box by switching on its kind.
 * FailureTexts puts the fault's Item into the second line and, for a failed open or write, asks
 * SystemReasonText for the third; FailureTitle sorts the same kinds into file faults and data
 * faults. A new kind therefore needs a case in both switches.
 */
#include "messages/failure_texts.h"

#include <cerrno>
#include <cstring>

#include "text/cp866.h"

namespace {

// The tildes stand outside the quotation marks, so the marks are highlighted together with the
// name.
std::string Quoted(const std::string& name) { return "~\"" + name + "\"~"; }

}  // namespace

ErrorTexts FailureTexts(const Fault& fault) {
  // Both names are built before the switch because several cases share them. Item follows the
  // closing tilde, so it is not highlighted, and any space before it must come from Item itself.
  const std::string product = Cp866("~\"Продукт\"~") + fault.Item;
  const std::string apparatus = Cp866("~\"Аппарат\"~") + fault.Item;
  switch (fault.Kind) {
    case FaultKind::OpenFile:
      return {Cp866("Ошибка открытия файла"), Quoted(fault.Item),
              SystemReasonText(fault.SystemError)};
    case FaultKind::WriteFile:
      return {Cp866("Ошибка записи файла"), Quoted(fault.Item),
              SystemReasonText(fault.SystemError)};
    // Two values leave Line3 empty: this kind has no system reason to show.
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
  // Reached only by a value outside the cases above. Without a default label the compiler can warn
  // about a kind that has no case.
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
    // An empty reason keeps Line3 empty, as for a fault without a system error.
    case 0:
      return {};
    case EACCES:
    case EPERM:
      return Cp866("нет доступа");
    case EISDIR:
      return Cp866("это папка");
    case ENOENT:
      return Cp866("нет такого файла или папки");
    case ENOTDIR:
      return Cp866("часть пути не папка");
    case ENOSPC:
      return Cp866("нет места на диске");
    case EDQUOT:
      return Cp866("превышена квота диска");
    case EROFS:
      return Cp866("файловая система только для чтения");
    case ENAMETOOLONG:
      return Cp866("слишком длинное имя");
    case ELOOP:
      return Cp866("слишком много символических ссылок");
    case EIO:
      return Cp866("ошибка ввода-вывода");
    case EPIPE:
      return Cp866("читающая сторона закрыта");
    case ETXTBSY:
      return Cp866("файл занят");
    case ENXIO:
      return Cp866("нет такого устройства");
    case ENODEV:
      return Cp866("это не обычный файл");
    case EFBIG:
      return Cp866("файл слишком велик");
    // For other errors the symbolic name is shown, such as EBUSY. strerrorname_np is a GNU
    // extension that gives null for a number it does not know, and then the number itself is
    // written. Both are plain ASCII and need no conversion to code page 866.
    default: {
      const char* name = ::strerrorname_np(systemError);
      std::string reason = Cp866("системная ошибка ");
      reason += name != nullptr ? std::string(name) : std::to_string(systemError);
      return reason;
    }
  }
}
