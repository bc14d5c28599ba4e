// Repairs that take time, and how long the plan waits for them. Each event
// of an apparatus takes the duration of its kind (the plant's Durations; 0
// takes none), or a longer one of the kinds it includes: a capital repair
// includes the current repair and the service, a current repair the
// service. It starts at the release of the batch at which it was found. The
// apparatus is next needed when its work on its next batch starts: the
// next batch of the plan for an apparatus that works on every batch, its
// next batch in turn for a unit of a rotation (the turn restarting with
// each product); its work on a batch starts at that batch's release minus
// its working time for that batch's product. A repair that ends later than
// that moves that batch and every batch after it later by the difference.
// The batches are taken in plan order, each already moved by the waits
// before it, so that repairs that overlap delay the line once, by the
// longest excess. A repair delays by its own length at most (an apparatus
// whose working time runs past its next start is taken as the plan gives
// it), and a repair after the plan's last batch delays nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "numbers/number_text.h"
#include "plant/one_based_array.h"
#include "plant/plant_data.h"
#include "schedule/repair_checks.h"
#include "schedule/repair_rows.h"

// The hours an event of the kind takes the apparatus, with the kinds it includes.
Real DurationOf(const RepairDurations& durations, RepairEvent event);
// Whether any event of the plant's apparatus takes time.
bool AnyDuration(const PlantData& plant);

// How much later a repair that ends at `end` ends than the apparatus is
// needed, at most the repair's own length: an apparatus whose work already
// runs past its next start (a working time above the cycle) is taken as the
// plan gives it.
inline Real ExcessOf(Real end, Real needed, Real duration) {
  return std::min(end - needed, duration);
}

// The rule, batch by batch in plan order: each batch of the plan is handed
// over with Batch, and after it the events found at it with Event.
class WaitWalk {
 public:
  // The plant's products must have passed the time line's checks.
  explicit WaitWalk(const PlantData& plant);

  // Batch `batch` of `product`, the next of the plan, released at
  // `releaseTime` on its time line: how much later it is loaded and
  // released. `excessBefore`: the longest excess over this batch of
  // repairs at the batch before that were not handed over, when worked out
  // beforehand (as Batch does, the product's batch before).
  Real Batch(int product, int batch, Real releaseTime, Real excessBefore = 0);
  // An event of `apparatus` at the batch last handed over that takes
  // `duration` hours (more than 0).
  void Event(int apparatus, Real duration);
  // The batches of `product` after the one last handed over, up to one
  // released at `releaseTime`, were worked out outside: its delay. Only
  // while there is no unit of a rotation whose events take time and no
  // event was handed over at the batch last handed over.
  void Passed(int product, Real releaseTime, Real delay) {
    assert(units_.empty() && batchBefore_.empty());
    product_ = product;
    releaseTime_ = releaseTime;
    delay_ = delay;
  }
  bool AnyUnit() const { return !units_.empty(); }

 private:
  // A repair at the batch before of an apparatus that works on every batch.
  struct Repair {
    const ApparatusRecord* Apparatus = nullptr;
    Real End = 0;
    Real Duration = 0;
  };
  // A repair of a unit of a rotation, waiting for the unit's next batch in
  // turn: the delay of the batch it was found at.
  struct WaitingRepair {
    Real DelayFrom = 0;
    Real End = 0;
    Real Duration = 0;
  };

  const PlantData& plant_;
  int product_ = 0;
  bool started_ = false;
  Real releaseTime_ = 0;  // of the batch last handed over, on the time line
  Real delay_ = 0;        // of the batch last handed over
  std::vector<Repair> batchBefore_;
  // The units of rotations whose events take time, their places in the turn
  // for the next batch and their repairs that wait.
  std::vector<int> units_;
  OneBasedArray<bool, kApparatusRecords> isUnit_{};
  OneBasedArray<std::int16_t, kApparatusRecords> positions_{};
  OneBasedArray<std::vector<WaitingRepair>, kApparatusRecords> waiting_;
};

// Asked at every batch of the plan: inline.
inline Real WaitWalk::Batch(int product, int batch, Real releaseTime, Real excessBefore) {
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
    Real excess = excessBefore;
    for (const Repair& repair : batchBefore_) {
      const Real needed = releaseTime - repair.Apparatus->WorkTime[product];
      excess = std::max(excess, ExcessOf(repair.End, needed, repair.Duration));
    }
    moved = delay_ + excess;
  }
  batchBefore_.clear();
  for (const int unit : units_) {
    const ApparatusRecord& record = plant_.Apparatus[unit];
    if (positions_[unit] == record.BatchNumber) {
      const Real needed = releaseTime - record.WorkTime[product];
      for (const WaitingRepair& repair : waiting_[unit])
        moved = std::max(moved, repair.DelayFrom + ExcessOf(repair.End, needed, repair.Duration));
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

inline void WaitWalk::Event(int apparatus, Real duration) {
  const Real end = releaseTime_ + duration;
  if (isUnit_[apparatus]) {
    waiting_[apparatus].push_back({delay_, end, duration});
  } else {
    batchBefore_.push_back({&plant_.Apparatus[apparatus], end, duration});
  }
}

// The waits of the plan, batch by batch, for the repair report.
class RepairWaits {
 public:
  // Nothing waits.
  RepairWaits() = default;
  // The waits of the plant's plan (PlanWaits, schedule/plan_waits.h).
  explicit RepairWaits(const PlantData& plant);

  // How much later than on its time line batch `batch` of `product` is
  // loaded and released.
  Real DelayOf(int product, int batch) const {
    return delay_.empty() ? 0 : delay_[Index(product, batch)];
  }
  Real TotalWait() const { return totalWait_; }
  // The hours the apparatus's events take in all.
  Real Downtime(int apparatus) const { return downtime_[apparatus]; }
  bool AnyWait() const { return totalWait_ > 0; }

 private:
  std::size_t Index(int product, int batch) const {
    return firstIndex_[static_cast<std::size_t>(product)] + static_cast<std::size_t>(batch) - 1;
  }

  // Of batch 1 of each product (1-based) in plan order.
  std::vector<std::size_t> firstIndex_;
  // By the batch in plan order; empty when nothing waits.
  std::vector<Real> delay_;
  Real totalWait_ = 0;
  OneBasedArray<Real, kApparatusRecords> downtime_{};
};
