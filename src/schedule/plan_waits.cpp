/*
 * Works out how much later than on the time line each batch is released because of repairs. On a
 * new product StartProduct runs the apparatus other than rotation units over all its batches and
 * leaves a figure per batch in excess_. Without units these become final delays that Next just
 * reads; with units CountedNext gives each figure to the walk and then steps the units. Running
 * hours in records_ carry over, so products must come in rising order and, with units, each batch
 * once and in turn.
 */
#include "schedule/plan_waits.h"

#include <algorithm>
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
    // The number of units matters only once a batch is counted, so a plant without batches is not
    // refused for it.
    if (CheckRepairIntervals(record, name) || (anyBatch && CheckStageUnits(record, name)))
      return false;
  }
  return true;
}

static_assert(static_cast<int>(RepairEvent::Service) == 0 &&
              static_cast<int>(RepairEvent::CurrentRepair) == 1 &&
              static_cast<int>(RepairEvent::CapitalRepair) == 2);

}  // namespace

PlanWaits::PlanWaits(const PlantData& plant) : walk_(plant), timeLine_(plant) {
  // Set before the early return, so that Downtime finds an entry, of 0 hours, even when nothing is
  // counted.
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
    if (like_[apparatus] != apparatus) continue;
    // Taken before the push into alike_, so the size is the place this apparatus gets there. The
    // places rise, which lets StartProduct skip the units in one pass.
    if (WorkModeOf(plant.Apparatus[apparatus]) == WorkMode::Rotation)
      unitAt_.push_back(alike_.size());
    alike_.push_back(apparatus);
    const RepairDurations& of = plant.Durations[apparatus];
    durations_.push_back({DurationOf(of, RepairEvent::Service),
                          DurationOf(of, RepairEvent::CurrentRepair),
                          DurationOf(of, RepairEvent::CapitalRepair)});
  }
  unitSteps_.reserve(unitAt_.size());
}

void PlanWaits::StartProduct(int product) {
  // Through the products before it that have no batches, as the time line goes.
  for (; product_ < product; ++product_) {
    if (product_ > 0) timeLine_.EndProduct();
    timeLine_.StartProduct(product_ + 1);  // refused by none: Counted
  }
  const int batches = timeLine_.BatchCount();
  releases_.assign(static_cast<std::size_t>(batches) + 1, 0);
  Real releaseTime = timeLine_.FirstReleaseTime();
  for (int batch = 1; batch <= batches; ++batch) {
    if (batch > 1) releaseTime = timeLine_.NextReleaseTime(releaseTime);
    releases_[static_cast<std::size_t>(batch)] = releaseTime;
  }
  excess_.assign(static_cast<std::size_t>(batches) + 1, 0);
  atLastBatch_.clear();
  std::size_t nextUnit = 0;
  for (std::size_t at = 0; at < alike_.size(); ++at) {
    if (nextUnit < unitAt_.size() && unitAt_[nextUnit] == at) {
      ++nextUnit;
      continue;
    }
    // On a copy, so that its running hours stay in a register.
    ApparatusRecord record = records_[alike_[at]];
    const Real workTime = record.WorkTime[product];
    ApparatusSteps steps(record, product);
    Real downtime = downtime_[alike_[at]];  // summed in order, in a register
    for (int batch = 1; batch <= batches; ++batch) {
      const std::optional<RepairEvent> event = steps.Step(batch);
      if (!event) continue;
      if (const Real duration = durations_[at][static_cast<std::size_t>(*event)]; duration > 0) {
        downtime += duration;
        if (batch == batches) {
          atLastBatch_.push_back({alike_[at], duration});
        } else {
          // As WaitWalk works it out for a repair at the batch before.
          const auto next = static_cast<std::size_t>(batch) + 1;
          // With releases at 100 and 130, a work time of 20 and a repair of 15, the repair ends at
          // 115 but the apparatus is needed at 110. Of several apparatus the longest excess
          // counts, not the sum.
          const Real end = releases_[next - 1] + duration;
          const Real needed = releases_[next] - workTime;
          excess_[next] = std::max(excess_[next], ExcessOf(end, needed, duration));
        }
      }
      // Needed also for an event that takes no time: otherwise the threshold would stay and the
      // next batch would bring the same event again.
      steps.Apply(*event);
    }
    records_[alike_[at]].RunHours = record.RunHours;
    downtime_[alike_[at]] = downtime;
  }
  unitSteps_.clear();
  // The steps refer to the entries of records_ themselves, so the hours they add are there for the
  // next product.
  for (const std::size_t at : unitAt_) unitSteps_.emplace_back(records_[alike_[at]], product);
  // With units, excess_ keeps a separate excess per batch for CountedNext; with no batches it has
  // no entry 1.
  if (walk_.AnyUnit() || batches == 0) return;
  // Only the first batch can wait for repairs handed to the walk; each
  // later one waits as WaitWalk::Batch would have it.
  excess_[1] = walk_.Batch(product, 1, releases_[1]);
  // A delay carries on to the batches after it: a first delay of 2 with excesses of 5 and 0 gives
  // 2, 7 and 7.
  for (std::size_t batch = 2; batch < excess_.size(); ++batch)
    excess_[batch] = excess_[batch - 1] + excess_[batch];
  if (batches > 1) walk_.Passed(product, releases_.back(), excess_.back());
  for (const TimedEvent& event : atLastBatch_) walk_.Event(event.Apparatus, event.Duration);
}

// The batch goes to the walk before the events that fall due after it, since these can hold up
// only later batches.
Real PlanWaits::CountedNext(int batch, Real releaseTime) {
  const Real delay =
      walk_.Batch(product_, batch, releaseTime, excess_[static_cast<std::size_t>(batch)]);
  if (batch == timeLine_.BatchCount()) {
    for (const TimedEvent& event : atLastBatch_) walk_.Event(event.Apparatus, event.Duration);
  }
  for (std::size_t unit = 0; unit < unitAt_.size(); ++unit) {
    ApparatusSteps& steps = unitSteps_[unit];
    if (const std::optional<RepairEvent> event = steps.Step(batch)) {
      if (const Real duration = Duration(unitAt_[unit], *event); duration > 0)
        walk_.Event(alike_[unitAt_[unit]], duration);
      steps.Apply(*event);
    }
  }
  return delay;
}
