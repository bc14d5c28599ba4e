// The picture of the plan, as a model that both the screen and the SVG draw:
// one row per product with a bar for each batch from its load to its
// release (and before it the hours its load waited for repairs), then one
// row per apparatus with its maintenance services and repairs marked at
// their release day, as long as they take. Times are hours of the batch time
// line; days are working days (hours / DailyFund), as the reports count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "failure/failure.h"
#include "numbers/real.h"
#include "plant/plant_data.h"
#include "schedule/repair_rows.h"

struct ChartBatch {
  std::int16_t Batch = 0;
  Real LoadTime = 0;
  Real ReleaseTime = 0;
  Real Wait = 0;  // the hours before LoadTime that its load waited for repairs
};

struct ChartProduct {
  int Product = 0;
  std::string Name;  // as stored, code page 866
  std::vector<ChartBatch> Batches;
};

// The strongest event (RepairEvent is in order of strength) of one working day of an apparatus (a
// capital repair before a current repair before a service), at the release of its batch; `Count`
// events fell on that day, the last of them ending at `EndTime` (its
// ReleaseTime where none takes time).
struct ChartMark {
  RepairEvent Event = RepairEvent::Service;
  Real ReleaseTime = 0;
  Real ReleaseDay = 0;
  int Product = 0;
  std::int16_t Batch = 0;
  int Count = 1;
  Real EndTime = 0;
};

struct ChartApparatus {
  int Apparatus = 0;
  std::string Name;  // as stored, code page 866
  std::vector<ChartMark> Marks;
};

struct PlanChart {
  Real DailyFund = 0;
  // The plant's calendar when it dates the plan (chart/chart_dates.h).
  std::optional<PlantCalendar> Calendar;
  Real EndTime = 0;    // the last release of the plan, hours
  bool Timed = false;  // some events of the plant take time
  std::vector<ChartProduct> Products;
  std::vector<ChartApparatus> Apparatus;

  Real InDays(Real hours) const { return hours / DailyFund; }
};

// Lays out both plans for `plant` without writing a file and without
// changing it (the repair calculation runs on a copy). Refused, with the
// texts the calculations give, when either plan stops; also when there is
// no product to draw.
Failure BuildPlanChart(const PlantData& plant, PlanChart& chart);
