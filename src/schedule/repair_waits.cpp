#include "schedule/repair_waits.h"

#include <algorithm>

#include "numbers/number_text.h"
#include "plant/batch_time_line.h"
#include "schedule/plan_waits.h"
#include "schedule/repair_checks.h"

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
    if (plant.Durations[apparatus].Any() &&
        WorkModeOf(plant.Apparatus[apparatus]) == WorkMode::Rotation) {
      units_.push_back(apparatus);
      isUnit_[apparatus] = true;
    }
  }
}

Real WaitWalk::Batch(int product, int batch, Real releaseTime) {
  // The turn starts at 1 with each product and goes back to 1 after a
  // batch whose number the stage's units divide.
  if (product != product_) {
    product_ = product;
    for (const int unit : units_) positions_[unit] = 1;
  }
  // Each batch already moved by the waits before it: it waits for the
  // repair that ends latest past its start of work, once. Of the repairs
  // at the batch before only the longest excess counts.
  Real moved = 0;
  if (started_) {
    Real excess = 0;
    for (const Repair& repair : batchBefore_) {
      const Real needed = releaseTime - plant_.Apparatus[repair.Apparatus].WorkTime[product];
      // At most the repair's own length: an apparatus whose work already
      // runs past its next start (a working time above the cycle) is taken
      // as the plan gives it.
      excess = std::max(excess, std::min(repair.End - needed, repair.Duration));
    }
    moved = delay_ + excess;
  }
  batchBefore_.clear();
  for (const int unit : units_) {
    const ApparatusRecord& record = plant_.Apparatus[unit];
    if (positions_[unit] == record.BatchNumber) {
      const Real needed = releaseTime - record.WorkTime[product];
      for (const WaitingRepair& repair : waiting_[unit])
        moved = std::max(moved, repair.DelayFrom + std::min(repair.End - needed, repair.Duration));
      waiting_[unit].clear();
    }
    positions_[unit] = IsWholeQuotient(batch / record.StageUnits)
                           ? std::int16_t{1}
                           : static_cast<std::int16_t>(positions_[unit] + 1);
  }
  started_ = true;
  releaseTime_ = releaseTime;
  delay_ = moved;
  return moved;
}

void WaitWalk::Event(int apparatus, Real duration) {
  downtime_[apparatus] += duration;
  const Real end = releaseTime_ + duration;
  if (isUnit_[apparatus]) {
    waiting_[apparatus].push_back({delay_, end, duration});
  } else {
    batchBefore_.push_back({apparatus, end, duration});
  }
}

RepairWaits::RepairWaits(const PlantData& plant) {
  PlanWaits waits(plant);
  if (!waits.Any()) return;
  firstIndex_.assign(static_cast<std::size_t>(plant.ProductCount) + 1, 0);
  BatchTimeLine timeLine(plant);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    if (timeLine.StartProduct(product)) break;  // refused before: see PlanWaits
    firstIndex_[static_cast<std::size_t>(product)] = delay_.size();
    Real releaseTime = timeLine.FirstReleaseTime();
    for (int batch = 1; batch <= timeLine.BatchCount(); ++batch) {
      if (batch > 1) releaseTime = timeLine.NextReleaseTime(releaseTime);
      delay_.push_back(waits.Next(product, batch, releaseTime));
    }
    timeLine.EndProduct();
  }
  totalWait_ = delay_.empty() ? 0 : delay_.back();
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus)
    downtime_[apparatus] = waits.Downtime(apparatus);
  if (totalWait_ <= 0) delay_ = {};
}
