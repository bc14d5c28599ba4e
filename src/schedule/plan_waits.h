// The waits of the plan as the calculation finds its repairs, without a
// list of its events: the events of the apparatus whose events take time
// are counted as the calculation counts them (schedule/apparatus_steps.h)
// and handed to the rule (schedule/repair_waits.h) product by product, in
// plan order, so that the delay of each batch is known when the plan
// reaches it. A repair of an apparatus that works on every batch waits for
// the next batch, so those apparatus are counted over the whole product
// when it starts, each in a loop of its own; units of rotations, whose
// repairs wait for a batch in turn, batch by batch. Apparatus alike in
// every number and duration have the same events: those of the first of
// them count for all. When the calculation would refuse the plant (an
// apparatus whose events take time with intervals or a stage it refuses, a
// product the time line refuses, a daily fund of 0), nothing waits.
#pragma once

#include <array>
#include <vector>

#include "plant/batch_time_line.h"
#include "plant/one_based_array.h"
#include "plant/plant_data.h"
#include "schedule/apparatus_steps.h"
#include "schedule/repair_waits.h"

class PlanWaits {
 public:
  explicit PlanWaits(const PlantData& plant);

  // Whether the plan's events are counted (else nothing waits).
  bool Any() const { return !alike_.empty(); }
  // Batch `batch` of `product`, the next of the plan in order, released at
  // `releaseTime` on its time line: how much later it is loaded and released.
  Real Next(int product, int batch, Real releaseTime) {
    if (!Any()) return 0;
    if (product != product_) StartProduct(product);
    // Worked out for the whole product when it started, without units.
    if (!walk_.AnyUnit()) return excess_[static_cast<std::size_t>(batch)];
    return CountedNext(batch, releaseTime);
  }
  // The hours the apparatus's events take in all, once the plan is through.
  Real Downtime(int apparatus) const { return downtime_[like_[apparatus]]; }

 private:
  // An event that takes time.
  struct TimedEvent {
    int Apparatus = 0;
    Real Duration = 0;
  };

  // Counts the product's batches on the apparatus that work on every batch;
  // without units of rotations, works out the delays of all its batches.
  void StartProduct(int product);
  Real CountedNext(int batch, Real releaseTime);
  // The event's duration when it takes time (else 0), counted in the downtime.
  Real Duration(std::size_t alike, RepairEvent event) {
    const Real duration = durations_[alike][static_cast<std::size_t>(event)];
    if (duration > 0) downtime_[alike_[alike]] += duration;
    return duration;
  }

  WaitWalk walk_;
  BatchTimeLine timeLine_;
  // The first of the alike apparatus whose events take time, and a copy of
  // their records for the count.
  std::vector<int> alike_;
  std::vector<std::array<Real, 3>> durations_;  // of alike_, by RepairEvent
  OneBasedArray<int, kApparatusRecords> like_{};
  OneBasedArray<ApparatusRecord, kApparatusRecords> records_;
  OneBasedArray<Real, kApparatusRecords> downtime_{};
  int product_ = 0;
  // In the current product: its release times on the time line and, by
  // the batch (from 2), the longest excess of the repairs at the batch
  // before of the apparatus that work on every batch, which are counted
  // when the product starts (without units, the delays of the batches in
  // its place); the events at its last batch; and the count of the units
  // of rotations, batch by batch (of alike_ at unitAt_).
  std::vector<Real> releases_;
  std::vector<Real> excess_;
  std::vector<TimedEvent> atLastBatch_;
  std::vector<std::size_t> unitAt_;
  std::vector<ApparatusSteps> unitSteps_;
};
