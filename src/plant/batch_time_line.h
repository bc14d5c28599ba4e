// The time line on which both plans lay out the batches, measured in hours
// from the start of the plan. The products are made one after another: a
// product's first batch is released FirstBatchEnd hours after the product
// starts, each further batch CycleTime hours after the one before, and the
// next product starts WashTime hours after the release of the last batch.
// The repair schedule and the calendar plan share it, so that a batch has the
// same release time and day in both reports.
#pragma once

#include <cstdint>

#include "failure/failure.h"
#include "numbers/real.h"
#include "plant/plant_data.h"

class BatchTimeLine {
 public:
  // The plan starts at hour 0, before its first product.
  explicit BatchTimeLine(const PlantData& plant);

  // Makes product `product` (1..ProductCount) the current one and works out
  // its BatchCount: the whole part of OutputVolume / BatchSize, plus 1.
  // Refused when BatchSize is 0 or the count does not fit in 16 bits.
  Failure StartProduct(int product);
  std::int16_t BatchCount() const { return batchCount_; }

  // The release time of the current product's first batch, and of a batch
  // given the release time of the batch before it (by repeated addition, as
  // the reports show it).
  Real FirstReleaseTime() const;
  Real NextReleaseTime(Real releaseTime) const { return releaseTime + cycleTime_; }

  // How far the current product moves the next product's start.
  Real ProductSpan() const;
  // Moves ProductStart past the current product.
  void EndProduct();

  // Hours of the time line in working days, such as ReleaseDay from
  // ReleaseTime; only after CheckDailyFund succeeded.
  Real InDays(Real hours) const { return hours / plant_.DailyFund; }
  // Refuses a DailyFund of 0, before the first division by it.
  Failure CheckDailyFund() const {
    if (plant_.DailyFund != 0) return std::nullopt;  // asked at every row: inline
    return Fault{FaultKind::ZeroDailyFund, {}};
  }

 private:
  const ProductRecord& Product() const;

  const PlantData& plant_;
  int product_ = 0;
  std::int16_t batchCount_ = 0;
  Real cycleTime_ = 0;  // the current product's, added at every batch
  Real productStart_ = 0;
};
