#include "schedule/repair_checks.h"

#include "plant/cp866.h"
#include "plant/number_text.h"

namespace {

Failure ApparatusFailure(std::string_view messageUtf8, const std::string& apparatusName) {
  return ErrorTexts{Cp866(messageUtf8), Cp866("~\"Аппарат\"~") + apparatusName};
}

}  // namespace

WorkMode WorkModeOf(const ApparatusRecord& apparatus) {
  if (apparatus.ParallelFlag == 0 || apparatus.ParallelMode == 2) return WorkMode::EveryBatch;
  if (apparatus.ParallelFlag == 1 && apparatus.ParallelMode == 1) return WorkMode::Rotation;
  return WorkMode::None;
}

Failure CheckRepairIntervals(const ApparatusRecord& apparatus, const std::string& apparatusName) {
  if (apparatus.RepairPeriod == 0) {
    return ApparatusFailure("Ошибка! Меж.рем. период=0", apparatusName);
  }
  if (apparatus.RepairCycle == 0) return ApparatusFailure("Ошибка! Меж.рем. цикл=0", apparatusName);
  if (!IsWholeQuotient(apparatus.RepairCycle / apparatus.RepairPeriod)) {
    return ApparatusFailure("Ошибка! Рем.цикл не кратен периоду", apparatusName);
  }
  return std::nullopt;
}

Failure CheckStageUnits(const ApparatusRecord& apparatus, const std::string& apparatusName) {
  if (WorkModeOf(apparatus) != WorkMode::Rotation || apparatus.StageUnits != 0) return std::nullopt;
  return ApparatusFailure("Ошибка! Число ап. на стадии=0", apparatusName);
}
