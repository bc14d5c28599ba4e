// The waits of the plan as the calculation finds its repairs: the events of
// the apparatus whose events take time, counted batch by batch along the
// plan (schedule/apparatus_steps.h) and handed to the rule
// (schedule/repair_waits.h) as they arise, so that the delay of each batch
// is known when the plan reaches it and no list of events is kept.
// Apparatus alike in every number and duration have the same events: those
// of the first of them count for all. When the calculation would refuse
// the plant (an apparatus whose events take time with intervals or a stage
// it refuses, a product the time line refuses, a daily fund of 0), nothing
// waits.
#pragma once

#include <vector>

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
  Real Next(int product, int batch, Real releaseTime);
  // The hours the apparatus's events take in all, once the plan is through.
  Real Downtime(int apparatus) const { return walk_.Downtime(like_[apparatus]); }

 private:
  const PlantData& plant_;
  WaitWalk walk_;
  // The first of the alike apparatus whose events take time, and a copy of
  // their records for the count.
  std::vector<int> alike_;
  OneBasedArray<int, kApparatusRecords> like_{};
  OneBasedArray<ApparatusRecord, kApparatusRecords> records_;
  int product_ = 0;
  std::vector<ApparatusSteps> steps_;  // of alike_, in the current product
};
