#include "schedule/repair_waits.h"

#include <algorithm>
#include <optional>

#include "numbers/number_text.h"
#include "plant/batch_time_line.h"
#include "schedule/repair_checks.h"

namespace {

// The batches of the plan in order: their product and release time on the
// time line.
struct PlanBatch {
  int Product = 0;
  Real ReleaseTime = 0;
};

// The plan-order indexes of the batches a unit of a rotation works on: in
// each product the turn starts at 1 and goes back to 1 after a batch whose
// number the stage's units divide.
std::vector<bool> RotationBatches(const ApparatusRecord& record,
                                  const std::vector<PlanBatch>& plan) {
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
      return durations.CurrentRepair;
    case RepairEvent::CapitalRepair:
      return durations.CapitalRepair;
  }
  return 0;
}

bool AnyDuration(const PlantData& plant) {
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (plant.Durations[apparatus].Any()) return true;
  }
  return false;
}

RepairWaits::RepairWaits(const PlantData& plant, const std::vector<TimedEvent>& events) {
  std::vector<PlanBatch> plan;
  firstIndex_.assign(static_cast<std::size_t>(plant.ProductCount) + 1, 0);
  BatchTimeLine timeLine(plant);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    if (timeLine.StartProduct(product)) break;
    firstIndex_[static_cast<std::size_t>(product)] = static_cast<int>(plan.size());
    Real releaseTime = timeLine.FirstReleaseTime();
    for (int batch = 1; batch <= timeLine.BatchCount(); ++batch) {
      if (batch > 1) releaseTime = timeLine.NextReleaseTime(releaseTime);
      plan.push_back({product, releaseTime});
    }
    timeLine.EndProduct();
  }
  // The events that take time, by the batch they were found at.
  std::vector<std::vector<const TimedEvent*>> atBatch(plan.size());
  for (const TimedEvent& event : events) {
    const Real duration = DurationOf(plant.Durations[event.Apparatus], event.Event);
    if (duration <= 0) continue;
    downtime_[event.Apparatus] += duration;
    atBatch[Index(event.Product, event.Batch)].push_back(&event);
  }
  std::vector<std::optional<std::vector<bool>>> rotations(
      static_cast<std::size_t>(kApparatusRecords) + 1);
  // The delay of each batch as it is worked out: added at the batch where a
  // wait begins, summed along the plan.
  std::vector<Real> added(plan.size(), 0);
  Real delay = 0;
  for (std::size_t at = 0; at < plan.size(); ++at) {
    delay += added[at];
    for (const TimedEvent* event : atBatch[at]) {
      const ApparatusRecord& record = plant.Apparatus[event->Apparatus];
      std::size_t next = at + 1;
      if (WorkModeOf(record) == WorkMode::Rotation) {
        std::optional<std::vector<bool>>& works =
            rotations[static_cast<std::size_t>(event->Apparatus)];
        if (!works) works = RotationBatches(record, plan);
        while (next < plan.size() && !(*works)[next]) ++next;
      }
      if (next >= plan.size()) continue;
      Real nextDelay = delay;
      for (std::size_t between = at + 1; between <= next; ++between) nextDelay += added[between];
      const Real duration = DurationOf(plant.Durations[event->Apparatus], event->Event);
      const Real repairEnd = plan[at].ReleaseTime + delay + duration;
      const Real needed = plan[next].ReleaseTime + nextDelay - record.WorkTime[plan[next].Product];
      // At most the repair's own length: an apparatus whose work already
      // runs past its next start (a working time above the cycle) is taken
      // as the plan gives it.
      const Real wait = std::min(repairEnd - needed, duration);
      if (wait > 0) {
        added[next] += wait;
        totalWait_ += wait;
      }
    }
  }
  if (totalWait_ <= 0) return;
  wait_ = added;
  delay_.resize(plan.size());
  delay = 0;
  for (std::size_t at = 0; at < plan.size(); ++at) delay_[at] = delay += added[at];
}
