/*
 * Builds the chart model by running the calendar and repair calculations and collecting the rows
 * they report. BuildPlanChart first creates the product and apparatus rows in number order,
 * because the two collectors find theirs by number minus one. The calendar run then fills the
 * batches and the plan's end, the repair run the marks, and both are sorted by release. A failure
 * of either run is returned at once and leaves the chart partly filled.
 */
#include "chart/plan_chart.h"

#include <algorithm>
#include <cmath>

#include "calendar/calendar_plan.h"
#include "calendar/calendar_rows.h"
#include "schedule/repair_schedule.h"
#include "schedule/repair_waits.h"
#include "text/cp866.h"

namespace {

class BatchBars : public CalendarRows {
 public:
  explicit BatchBars(PlanChart& chart) : chart_(chart) {}

  void StartProduct(int product) override {
    // The pointer stays valid because Products has its full length before the calculation starts;
    // BatchRow needs this call first, as current_ starts null.
    current_ = &chart_.Products.at(static_cast<std::size_t>(product - 1));
  }
  void BatchRow(const CalendarBatchRow& row) override {
    current_->Batches.push_back({row.Batch, row.LoadTime, row.ReleaseTime, row.Wait});
    // A running maximum from 0, since the last batch reported need not be the latest released.
    if (row.ReleaseTime > chart_.EndTime) chart_.EndTime = row.ReleaseTime;
  }
  Failure Stopped() const override { return std::nullopt; }

 private:
  PlanChart& chart_;
  ChartProduct* current_ = nullptr;
};

// An apparatus's events come in time order, so a day's marks follow each
// other and fold into the last one.
class RepairMarks : public RepairRows {
 public:
  explicit RepairMarks(PlanChart& chart) : chart_(chart) {}

  void StartProduct(int) override {}
  void StartEventRows(int, int) override {}
  void EventRow(const RepairEventRow& row) override {
    std::vector<ChartMark>& marks =
        chart_.Apparatus.at(static_cast<std::size_t>(row.Apparatus - 1)).Marks;
    const ChartMark mark{row.Event,
                         row.ReleaseTime,
                         row.ReleaseDay,
                         row.Product,
                         row.Batch,
                         1,
                         row.ReleaseTime + row.Duration};
    // Whole day numbers decide: releases at days 12.2 and 12.9 share a mark, one at 13.0 starts
    // another.
    if (!marks.empty() && std::floor(marks.back().ReleaseDay) == std::floor(row.ReleaseDay)) {
      ChartMark& last = marks.back();
      // Count and end are worked out before `last` may be overwritten. A service mark with count 2
      // ending at hour 100, met by a capital repair ending at 98, becomes a capital repair with
      // count 3 and end 100. On equal strength the earlier event stays.
      const int count = last.Count + 1;
      const Real end = std::max(last.EndTime, mark.EndTime);
      if (row.Event > last.Event) last = mark;  // the enumeration is in order of strength
      last.Count = count;
      last.EndTime = end;
      return;
    }
    marks.push_back(mark);
  }
  void PlanComplete(const PlantData&) override {}
  Failure Stopped() const override { return std::nullopt; }

 private:
  PlanChart& chart_;
};

}  // namespace

Failure BuildPlanChart(const PlantData& plant, PlanChart& chart) {
  // Emptied before any refusal, so a reused chart never keeps old rows.
  chart = PlanChart{};
  if (plant.ProductCount <= 0) {
    return Fault{FaultKind::NoProducts, {}};
  }
  chart.DailyFund = plant.DailyFund;
  chart.Timed = AnyDuration(plant);
  // A calendar that cannot date the plan does not refuse the chart; Calendar just stays empty.
  if (plant.Calendar && !DatingRefusal(*plant.Calendar, plant.DailyFund))
    chart.Calendar = plant.Calendar;
  for (int product = 1; product <= plant.ProductCount; ++product) {
    chart.Products.push_back({product, plant.ProductNames[product], {}});
  }
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    chart.Apparatus.push_back({apparatus, plant.ApparatusNames[apparatus], {}});
  }
  BatchBars bars(chart);
  if (Failure failure = PlanCalendar(plant, bars)) return failure;
  PlantData working = plant;
  RepairMarks marks(chart);
  if (Failure failure = PlanRepairs(working, marks)) return failure;
  // In time order for the look-ups of the drawing, even where a negative
  // cycle time makes the batches run backwards.
  for (ChartProduct& product : chart.Products) {
    std::stable_sort(
        product.Batches.begin(), product.Batches.end(),
        [](const ChartBatch& a, const ChartBatch& b) { return a.ReleaseTime < b.ReleaseTime; });
  }
  for (ChartApparatus& apparatus : chart.Apparatus) {
    // Sorting follows the folding and merges nothing; marks with equal release times keep their
    // order of arrival.
    std::stable_sort(
        apparatus.Marks.begin(), apparatus.Marks.end(),
        [](const ChartMark& a, const ChartMark& b) { return a.ReleaseTime < b.ReleaseTime; });
  }
  return std::nullopt;
}
