#include "schedule/repair_waits.h"

#include <algorithm>

#include "numbers/number_text.h"
#include "plant/batch_time_line.h"
#include "schedule/repair_checks.h"

namespace {

// The plan-order indexes of the batches a unit of a rotation works on: in
// each product the turn starts at 1 and goes back to 1 after a batch whose
// number the stage's units divide.
template <typename Plan>
std::vector<bool> RotationBatches(const ApparatusRecord& record, const Plan& plan) {
  std::vector<bool> works(plan.size(), false);
  int product = 0;
  int batch = 0;
  std::int16_t position = 1;
  for (std::size_t at = 0; at < plan.size(); ++at) {
    if (plan[at].Product != product) {
      product = plan[at].Product;
      batch = 0;
      position = 1;
    }
    ++batch;
    works[at] = position == record.BatchNumber;
    position = IsWholeQuotient(batch / record.StageUnits) ? std::int16_t{1}
                                                          : static_cast<std::int16_t>(position + 1);
  }
  return works;
}

}  // namespace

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

RepairWaits::RepairWaits(const PlantData& plant, const std::vector<TimedEvent>& events)
    : RepairWaits(plant) {
  for (const TimedEvent& event : events) Add(event);
  Finish();
}

RepairWaits::RepairWaits(const PlantData& plant) : plant_(&plant) {
  firstIndex_.assign(static_cast<std::size_t>(plant.ProductCount) + 1, 0);
  BatchTimeLine timeLine(plant);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    if (timeLine.StartProduct(product)) break;
    firstIndex_[static_cast<std::size_t>(product)] = static_cast<int>(plan_.size());
    Real releaseTime = timeLine.FirstReleaseTime();
    for (int batch = 1; batch <= timeLine.BatchCount(); ++batch) {
      if (batch > 1) releaseTime = timeLine.NextReleaseTime(releaseTime);
      plan_.push_back({product, releaseTime});
    }
    timeLine.EndProduct();
  }
  nextBatchExcess_.assign(plan_.size(), 0);
  needs_.resize(plan_.size());
  rotations_.resize(static_cast<std::size_t>(kApparatusRecords) + 1);
}

void RepairWaits::Add(const TimedEvent& event) {
  const Real duration = DurationOf(plant_->Durations[event.Apparatus], event.Event);
  if (duration <= 0) return;
  downtime_[event.Apparatus] += duration;
  // The batch at which the apparatus is next needed.
  const ApparatusRecord& record = plant_->Apparatus[event.Apparatus];
  const std::size_t at = Index(event.Product, event.Batch);
  std::size_t next = at + 1;
  if (WorkModeOf(record) == WorkMode::Rotation) {
    std::vector<bool>& works = rotations_[static_cast<std::size_t>(event.Apparatus)];
    if (works.empty()) works = RotationBatches(record, plan_);
    while (next < plan_.size() && !works[next]) ++next;
  }
  if (next >= plan_.size()) return;
  const Real end = plan_[at].ReleaseTime + duration;
  const Real needed = plan_[next].ReleaseTime - record.WorkTime[plan_[next].Product];
  // At most the repair's own length: an apparatus whose work already runs
  // past its next start (a working time above the cycle) is taken as the
  // plan gives it.
  const Real excess = std::min(end - needed, duration);
  // Of the repairs from one batch only the longest excess counts.
  if (next == at + 1) {
    nextBatchExcess_[next] = std::max(nextBatchExcess_[next], excess);
    return;
  }
  std::vector<Need>& needs = needs_[next];
  const auto same = std::ranges::find(needs, at, &Need::From);
  if (same == needs.end()) {
    needs.push_back({at, excess});
  } else {
    same->Excess = std::max(same->Excess, excess);
  }
}

void RepairWaits::Finish() {
  // In plan order, each batch already moved by the waits before it: it
  // waits for the repair that ends latest past its start, once.
  std::vector<Real> delay(plan_.size(), 0);
  for (std::size_t at = 0; at < plan_.size(); ++at) {
    Real moved = at > 0 ? delay[at - 1] + nextBatchExcess_[at] : 0;
    for (const Need& need : needs_[at]) moved = std::max(moved, delay[need.From] + need.Excess);
    delay[at] = moved;
  }
  totalWait_ = delay.empty() ? 0 : delay.back();
  plant_ = nullptr;
  nextBatchExcess_ = {};
  needs_ = {};
  rotations_ = {};
  if (totalWait_ > 0) {
    wait_.resize(plan_.size());
    for (std::size_t at = 0; at < plan_.size(); ++at)
      wait_[at] = delay[at] - (at > 0 ? delay[at - 1] : 0);
    delay_ = std::move(delay);
  }
  plan_ = {};
}
