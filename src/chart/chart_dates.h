// The dates of a chart whose plant has a calendar that dates its plan: the
// axis keeps its working days and gains their dates, and the days off that
// the plan passes over between two working days are shown where they fall.
#pragma once

#include <optional>

#include "chart/plan_chart.h"
#include "dates/plan_dates.h"

class ChartDates {
 public:
  explicit ChartDates(const PlanChart& chart) {
    if (chart.Calendar) {
      dates_.emplace(*chart.Calendar, chart.DailyFund);
      start_ = chart.Calendar->StartDate;
    }
  }

  bool Dated() const { return dates_.has_value(); }
  // The date of working day `day` (0 the first), if the calendar holds it.
  std::optional<int> DateOf(long day) { return dates_->WorkingDay(day); }
  // The days off between working day `day` - 1 (the start date for day 0) and `day`.
  int DaysOffBefore(long day) {
    const std::optional<int> date = dates_->WorkingDay(day);
    if (!date) return 0;
    const std::optional<int> before = day == 0 ? start_ - 1 : dates_->WorkingDay(day - 1);
    return before ? *date - *before - 1 : 0;
  }
  std::optional<PlanMoment> At(Real hour) { return dates_->At(hour); }

 private:
  std::optional<PlanDates> dates_;
  int start_ = 0;
};
