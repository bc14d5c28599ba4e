#include "schedule/plan_waits.h"

#include <optional>

#include "plant/batch_time_line.h"
#include "schedule/repair_checks.h"

namespace {

// Whether the calculation counts every event of the apparatus whose events
// take time: it refuses none of them and no product.
bool Counted(const PlantData& plant) {
  if (plant.DailyFund == 0) return false;
  BatchTimeLine timeLine(plant);
  bool anyBatch = false;
  for (int product = 1; product <= plant.ProductCount; ++product) {
    if (timeLine.StartProduct(product)) return false;
    anyBatch = anyBatch || timeLine.BatchCount() > 0;
  }
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (!plant.Durations[apparatus].Any()) continue;
    const ApparatusRecord& record = plant.Apparatus[apparatus];
    const std::string& name = plant.ApparatusNames[apparatus];
    if (CheckRepairIntervals(record, name) || (anyBatch && CheckStageUnits(record, name)))
      return false;
  }
  return true;
}

}  // namespace

PlanWaits::PlanWaits(const PlantData& plant) : plant_(plant), walk_(plant) {
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus)
    like_[apparatus] = apparatus;
  if (!AnyDuration(plant) || !Counted(plant)) return;
  records_ = plant.Apparatus;
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (!plant.Durations[apparatus].Any()) continue;
    for (const int first : alike_) {
      if (plant.Apparatus[first] == plant.Apparatus[apparatus] &&
          plant.Durations[first] == plant.Durations[apparatus]) {
        like_[apparatus] = first;
        break;
      }
    }
    if (like_[apparatus] == apparatus) alike_.push_back(apparatus);
  }
  steps_.reserve(alike_.size());
}

Real PlanWaits::Next(int product, int batch, Real releaseTime) {
  if (!Any()) return 0;
  if (product != product_) {
    product_ = product;
    steps_.clear();
    for (const int apparatus : alike_) steps_.emplace_back(records_[apparatus], product);
  }
  const Real delay = walk_.Batch(product, batch, releaseTime);
  for (std::size_t at = 0; at < alike_.size(); ++at) {
    ApparatusSteps& steps = steps_[at];
    if (const std::optional<RepairEvent> event = steps.Step(batch)) {
      const int apparatus = alike_[at];
      const Real duration = DurationOf(plant_.Durations[apparatus], *event);
      if (duration > 0) walk_.Event(apparatus, duration);
      steps.Apply(*event);
    }
  }
  return delay;
}
