#include "cli/plant_checks.h"

#include <algorithm>

#include "plant/batch_time_line.h"
#include "plant/data_file.h"
#include "schedule/repair_checks.h"
#include "schedule/repair_rows.h"
#include "schedule/repair_schedule.h"

namespace {

// Rows that go nowhere.
class NoRepairRows : public RepairRows {
 public:
  void StartProduct(int) override {}
  void StartEventRows(int, int) override {}
  void EventRow(const RepairEventRow&) override {}
  void PlanComplete(const PlantData&) override {}
  Failure Stopped() const override { return std::nullopt; }
};

// Whether the repair calculation stops at a daily fund of 0: it divides by
// the fund only at an event, so only a run (without a report) tells whether
// an event comes before the calculation ends or stops at another fault.
bool ScheduleStopsAtTheDailyFund(const PlantData& plant) {
  PlantData working = plant;
  NoRepairRows rows;
  const Failure failure = PlanRepairs(working, rows);
  return failure && failure->Kind == FaultKind::ZeroDailyFund;
}

}  // namespace

std::vector<PlantProblem> PlantProblems(const PlantData& plant, PlanChecks checks) {
  std::vector<PlantProblem> problems;
  const auto note = [&](int line, const Failure& failure) {
    if (failure) problems.push_back({line, *failure});
    return failure.has_value();
  };
  // What no plan can be made of, though the reports would be empty rather
  // than refused: the chart refuses it.
  if (checks == PlanChecks::Both && plant.ProductCount <= 0)
    problems.push_back({kHeadingLine, Fault{FaultKind::NoProducts, {}}});
  BatchTimeLine timeLine(plant);
  bool anyBatch = false;
  for (int product = 1; product <= plant.ProductCount; ++product) {
    if (!note(ProductLine(product), timeLine.StartProduct(product)))
      anyBatch = anyBatch || timeLine.BatchCount() > 0;
  }
  if (anyBatch && (checks != PlanChecks::RepairSchedule ||
                   (timeLine.CheckDailyFund() && ScheduleStopsAtTheDailyFund(plant))))
    note(kHeadingLine, timeLine.CheckDailyFund());
  if (checks != PlanChecks::CalendarPlan && plant.ProductCount > 0) {
    for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
      const ApparatusRecord& record = plant.Apparatus[apparatus];
      const std::string& name = plant.ApparatusNames[apparatus];
      const int line = ApparatusLine(plant, apparatus);
      for (const Fault& fault : RepairIntervalFaults(record, name)) note(line, fault);
      if (anyBatch) note(line, CheckStageUnits(record, name));
    }
  }
  std::ranges::stable_sort(problems, {}, &PlantProblem::Line);
  return problems;
}
