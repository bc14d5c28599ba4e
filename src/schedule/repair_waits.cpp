/*
 * Works out how long repairs hold up the plan. RepairWaits runs through the batch time line once,
 * in plan order, and stores one delay per batch, which DelayOf later looks up by product and
 * batch.
 */
#include "schedule/repair_waits.h"

#include <algorithm>

#include "numbers/number_text.h"
#include "plant/batch_time_line.h"
#include "schedule/plan_waits.h"
#include "schedule/repair_checks.h"

// The longest of the kinds included, not their sum: with Service 4 and CurrentRepair 3, a current
// repair takes 4 hours.
Real DurationOf(const RepairDurations& durations, RepairEvent event) {
  switch (event) {
    case RepairEvent::Service:
      return durations.Service;
    case RepairEvent::CurrentRepair:
      return std::max(durations.CurrentRepair, durations.Service);
    case RepairEvent::CapitalRepair:
      return std::max({durations.CapitalRepair, durations.CurrentRepair, durations.Service});
  }
  return 0;
}

bool AnyDuration(const PlantData& plant) {
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (plant.Durations[apparatus].Any()) return true;
  }
  return false;
}

WaitWalk::WaitWalk(const PlantData& plant) : plant_(plant) {
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    // Only these units need their place in the turn followed; events of other apparatus go to
    // batchBefore_ and are settled at the next batch.
    if (plant.Durations[apparatus].Any() &&
        WorkModeOf(plant.Apparatus[apparatus]) == WorkMode::Rotation) {
      units_.push_back(apparatus);
      isUnit_[apparatus] = true;
    }
  }
}

RepairWaits::RepairWaits(const PlantData& plant) {
  PlanWaits waits(plant);
  if (!waits.Any()) return;
  firstIndex_.assign(static_cast<std::size_t>(plant.ProductCount) + 1, 0);
  BatchTimeLine timeLine(plant);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    if (timeLine.StartProduct(product)) break;  // refused before: see PlanWaits
    // With 3 batches in product 1, product 2 starts at index 3, where DelayOf(2, 1) looks.
    firstIndex_[static_cast<std::size_t>(product)] = delay_.size();
    Real releaseTime = timeLine.FirstReleaseTime();
    for (int batch = 1; batch <= timeLine.BatchCount(); ++batch) {
      if (batch > 1) releaseTime = timeLine.NextReleaseTime(releaseTime);
      delay_.push_back(waits.Next(product, batch, releaseTime));
    }
    timeLine.EndProduct();
  }
  // A delay includes the waits before it, so the last one is the total.
  totalWait_ = delay_.empty() ? 0 : delay_.back();
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus)
    downtime_[apparatus] = waits.Downtime(apparatus);
  // An empty delay_ makes DelayOf answer 0 without a lookup; the downtimes stay.
  if (totalWait_ <= 0) delay_ = {};
}
