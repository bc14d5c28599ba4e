#include "cli/plant_checks.h"

#include <algorithm>

#include "plant/batch_time_line.h"
#include "plant/data_file.h"
#include "schedule/repair_checks.h"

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
  if (checks != PlanChecks::RepairSchedule && anyBatch)
    note(kHeadingLine, timeLine.CheckDailyFund());
  if (checks != PlanChecks::CalendarPlan && plant.ProductCount > 0) {
    for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
      const ApparatusRecord& record = plant.Apparatus[apparatus];
      const std::string& name = plant.ApparatusNames[apparatus];
      const int line = ApparatusLine(plant, apparatus);
      if (!note(line, CheckRepairIntervals(record, name)) && anyBatch)
        note(line, CheckStageUnits(record, name));
    }
  }
  std::ranges::stable_sort(problems, {}, &PlantProblem::Line);
  return problems;
}
