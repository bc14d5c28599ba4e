/*
 * Sorts apparatus by their stage flags and refuses figures that the count in ApparatusSteps would
 * divide by or could not count in whole periods. The checks change nothing and return faults with
 * the apparatus name; ApparatusSteps relies on their having passed.
 */
#include "schedule/repair_checks.h"

#include "numbers/number_text.h"
#include "text/cp866.h"

namespace {

Failure ApparatusFailure(FaultKind kind, const std::string& apparatusName) {
  return Fault{kind, apparatusName};
}

}  // namespace

WorkMode WorkModeOf(const ApparatusRecord& apparatus) {
  // Flag 0 decides whatever the mode, and mode 2 whatever the flag; flag 1 with mode 0 ends as
  // None.
  if (apparatus.ParallelFlag == 0 || apparatus.ParallelMode == 2) return WorkMode::EveryBatch;
  if (apparatus.ParallelFlag == 1 && apparatus.ParallelMode == 1) return WorkMode::Rotation;
  return WorkMode::None;
}

std::vector<Fault> RepairIntervalFaults(const ApparatusRecord& apparatus,
                                        const std::string& apparatusName) {
  std::vector<Fault> faults;
  if (apparatus.RepairPeriod == 0) faults.push_back({FaultKind::ZeroRepairPeriod, apparatusName});
  if (apparatus.RepairCycle == 0) faults.push_back({FaultKind::ZeroRepairCycle, apparatusName});
  // Divides only when neither is 0. A period of 700 and a cycle of 2100 give 3 and pass; a cycle
  // of 2000 gives about 2.86, a fault.
  if (faults.empty() && !IsWholeQuotient(apparatus.RepairCycle / apparatus.RepairPeriod))
    faults.push_back({FaultKind::CycleNotMultipleOfPeriod, apparatusName});
  return faults;
}

Failure CheckRepairIntervals(const ApparatusRecord& apparatus, const std::string& apparatusName) {
  std::vector<Fault> faults = RepairIntervalFaults(apparatus, apparatusName);
  if (faults.empty()) return std::nullopt;
  return std::move(faults.front());
}

Failure CheckStageUnits(const ApparatusRecord& apparatus, const std::string& apparatusName) {
  // Only a rotation divides the batch number by StageUnits, so 0 passes in the other modes.
  if (WorkModeOf(apparatus) != WorkMode::Rotation || apparatus.StageUnits != 0) return std::nullopt;
  return ApparatusFailure(FaultKind::ZeroStageUnits, apparatusName);
}
