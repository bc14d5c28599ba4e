#include "schedule/repair_waits.h"

#include <algorithm>

#include "numbers/number_text.h"
#include "plant/batch_time_line.h"
#include "schedule/repair_checks.h"

namespace {

// The plan-order indexes of the batches a unit of a rotation works on: in
// each product the turn starts at 1 and goes back to 1 after a batch whose
// number the stage's units divide.
std::vector<bool> RotationBatches(const ApparatusRecord& record,
                                  const std::vector<std::size_t>& firstIndex) {
  std::vector<bool> works(firstIndex.back(), false);
  std::size_t product = 0;
  int batch = 0;
  std::int16_t position = 1;
  for (std::size_t at = 0; at < works.size(); ++at) {
    if (at == firstIndex[product + 1]) {
      while (firstIndex[product + 1] == at) ++product;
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
  firstIndex_.reserve(static_cast<std::size_t>(plant.ProductCount) + 2);
  firstIndex_.push_back(0);
  // Counted first: the plan may have hundreds of thousands of batches.
  BatchTimeLine counted(plant);
  std::size_t batches = 0;
  for (int product = 1; product <= plant.ProductCount && !counted.StartProduct(product); ++product)
    batches += static_cast<std::size_t>(std::max<int>(counted.BatchCount(), 0));
  releases_.reserve(batches);
  BatchTimeLine timeLine(plant);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    if (timeLine.StartProduct(product)) break;
    firstIndex_.push_back(releases_.size());
    Real releaseTime = timeLine.FirstReleaseTime();
    for (int batch = 1; batch <= timeLine.BatchCount(); ++batch) {
      if (batch > 1) releaseTime = timeLine.NextReleaseTime(releaseTime);
      releases_.push_back(releaseTime);
    }
    timeLine.EndProduct();
  }
  firstIndex_.resize(static_cast<std::size_t>(plant.ProductCount) + 2, releases_.size());
  delay_.assign(releases_.size(), 0);
  rotations_.resize(static_cast<std::size_t>(kApparatusRecords) + 1);
}

int RepairWaits::ProductAt(std::size_t at, int product) const {
  while (firstIndex_[static_cast<std::size_t>(product) + 1] <= at) ++product;
  return product;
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
    if (works.empty()) works = RotationBatches(record, firstIndex_);
    while (next < releases_.size() && !works[next]) ++next;
  }
  if (next >= releases_.size()) return;
  const Real end = releases_[at] + duration;
  const Real needed = releases_[next] - record.WorkTime[ProductAt(next, event.Product)];
  // At most the repair's own length: an apparatus whose work already runs
  // past its next start (a working time above the cycle) is taken as the
  // plan gives it.
  const Real excess = std::min(end - needed, duration);
  // Of the repairs from one batch only the longest excess counts.
  if (next == at + 1) {
    delay_[next] = std::max(delay_[next], excess);
  } else {
    needs_.push_back({next, at, excess});
  }
}

void RepairWaits::Finish() {
  // In plan order, each batch already moved by the waits before it: it
  // waits for the repair that ends latest past its start, once. A batch's
  // excess from the batch before becomes its delay in place.
  std::ranges::sort(needs_, {}, &Need::Batch);
  auto need = needs_.begin();
  for (std::size_t at = 0; at < delay_.size(); ++at) {
    Real moved = at > 0 ? delay_[at - 1] + delay_[at] : 0;
    for (; need != needs_.end() && need->Batch == at; ++need)
      moved = std::max(moved, delay_[need->From] + need->Excess);
    delay_[at] = moved;
  }
  totalWait_ = delay_.empty() ? 0 : delay_.back();
  plant_ = nullptr;
  releases_ = {};
  needs_ = {};
  rotations_ = {};
  if (totalWait_ <= 0) delay_ = {};
}
