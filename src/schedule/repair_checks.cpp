#include "schedule/repair_checks.h"

#include "numbers/number_text.h"
#include "text/cp866.h"

namespace {

Failure ApparatusFailure(FaultKind kind, const std::string& apparatusName) {
  return Fault{kind, apparatusName};
}

}  // namespace

WorkMode WorkModeOf(const ApparatusRecord& apparatus) {
  if (apparatus.ParallelFlag == 0 || apparatus.ParallelMode == 2) return WorkMode::EveryBatch;
  if (apparatus.ParallelFlag == 1 && apparatus.ParallelMode == 1) return WorkMode::Rotation;
  return WorkMode::None;
}

Failure CheckRepairIntervals(const ApparatusRecord& apparatus, const std::string& apparatusName) {
  if (apparatus.RepairPeriod == 0) {
    return ApparatusFailure(FaultKind::ZeroRepairPeriod, apparatusName);
  }
  if (apparatus.RepairCycle == 0)
    return ApparatusFailure(FaultKind::ZeroRepairCycle, apparatusName);
  if (!IsWholeQuotient(apparatus.RepairCycle / apparatus.RepairPeriod)) {
    return ApparatusFailure(FaultKind::CycleNotMultipleOfPeriod, apparatusName);
  }
  return std::nullopt;
}

Failure CheckStageUnits(const ApparatusRecord& apparatus, const std::string& apparatusName) {
  if (WorkModeOf(apparatus) != WorkMode::Rotation || apparatus.StageUnits != 0) return std::nullopt;
  return ApparatusFailure(FaultKind::ZeroStageUnits, apparatusName);
}
