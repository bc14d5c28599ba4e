// What the calendar plan produces, row by row, for whoever takes it: the
// report file, a table for scripts, a chart. The plan asks `Stopped` after
// each row it hands over; a failure there ends it.
#pragma once

#include <cstdint>

#include "failure/failure.h"
#include "numbers/real.h"

// One batch of one product: loaded FirstBatchEnd hours before its release;
// `Wait`: the hours its load waited for repairs (it and the batches after it
// moved later by that).
struct CalendarBatchRow {
  int Product = 0;
  std::int16_t Batch = 0;
  Real LoadTime = 0;
  Real LoadDay = 0;
  Real ReleaseTime = 0;
  Real ReleaseDay = 0;
  Real Wait = 0;
};

class CalendarRows {
 public:
  virtual ~CalendarRows() = default;

  // The batch rows of product `product` begin.
  virtual void StartProduct(int product) = 0;
  virtual void BatchRow(const CalendarBatchRow& row) = 0;
  // After the last row of a plan in which batches waited for repairs: the
  // hours they waited in all.
  virtual void Waited(Real /*totalWait*/) {}
  // Why the plan must end now; nothing while it may go on.
  virtual Failure Stopped() const = 0;
};
