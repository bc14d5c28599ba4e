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

#include <cstdint>
#include <vector>

#include "plant/one_based_array.h"
#include "plant/plant_data.h"
#include "schedule/repair_rows.h"

// An event of the repair plan as the waits need it.
struct TimedEvent {
  int Apparatus = 0;
  int Product = 0;
  std::int16_t Batch = 0;
  RepairEvent Event = RepairEvent::Service;
};

// The hours an event of the kind takes the apparatus, with the kinds it includes.
Real DurationOf(const RepairDurations& durations, RepairEvent event);
// Whether any event of the plant's apparatus takes time.
bool AnyDuration(const PlantData& plant);

class RepairWaits {
 public:
  // Nothing waits.
  RepairWaits() = default;
  // The waits of the plant's plan with these events (in any order). The
  // plant's products must have passed the time line's checks.
  RepairWaits(const PlantData& plant, const std::vector<TimedEvent>& events);
  // The same, the events handed over one by one with Add, then Finish.
  explicit RepairWaits(const PlantData& plant);
  void Add(const TimedEvent& event);
  // Apparatus `apparatus` has the same events as `like`, whose events were
  // added (its waits are theirs): only its downtime is to be counted.
  void SameEventsAs(int apparatus, int like) { downtime_[apparatus] = downtime_[like]; }
  void Finish();

  // How much later than on its time line batch `batch` of `product` is
  // loaded and released.
  Real DelayOf(int product, int batch) const {
    return delay_.empty() ? 0 : delay_[Index(product, batch)];
  }
  // The wait that begins at this batch (its delay less the one before).
  Real WaitAt(int product, int batch) const {
    if (delay_.empty()) return 0;
    const std::size_t at = Index(product, batch);
    return delay_[at] - (at > 0 ? delay_[at - 1] : 0);
  }
  Real TotalWait() const { return totalWait_; }
  // The hours the apparatus's events take in all.
  Real Downtime(int apparatus) const { return downtime_[apparatus]; }
  bool AnyWait() const { return totalWait_ > 0; }

 private:
  // What a batch of a rotation unit's turn waits for: a repair from an
  // earlier batch, and how much later it ends than the batch's start of
  // work on the time line.
  struct Need {
    std::size_t Batch = 0;
    std::size_t From = 0;
    Real Excess = 0;
  };

  std::size_t Index(int product, int batch) const {
    return firstIndex_[static_cast<std::size_t>(product)] + static_cast<std::size_t>(batch) - 1;
  }
  // The product of the batch at plan index `at`, from `product` on.
  int ProductAt(std::size_t at, int product) const;

  const PlantData* plant_ = nullptr;  // while the events are added
  // The release times of the plan's batches on the time line, in plan order.
  std::vector<Real> releases_;
  // Of batch 1 of each product (1-based) in plan order; past the last product, the plan's size.
  std::vector<std::size_t> firstIndex_;
  std::vector<Need> needs_;
  std::vector<std::vector<bool>> rotations_;  // per apparatus, those it works on
  // By the batch: while the events are added, the longest excess of the
  // repairs at the batch before it of apparatus that work on every batch
  // (in one array for the millions of events of a large plan); from Finish
  // on, the delay, and empty when nothing waits.
  std::vector<Real> delay_;
  Real totalWait_ = 0;
  OneBasedArray<Real, kApparatusRecords> downtime_{};
};
