// The dates of plan hours in the rows of a plant that has a calendar, as
// ISO 8601 local date-times ("2027-01-11T08:00"); a plant without one has
// no dates and its tables keep their columns.
#pragma once

#include <optional>
#include <string>

#include "dates/plan_dates.h"
#include "plant/plant_data.h"

class RowDates {
 public:
  // The plant's calendar must date its daily fund (DatingRefusal).
  explicit RowDates(const PlantData& plant) {
    if (plant.Calendar) dates_.emplace(*plant.Calendar, plant.DailyFund);
  }

  bool Dated() const { return dates_.has_value(); }
  // Empty for a time outside the calendar's years.
  std::string Iso(Real hour) {
    const std::optional<PlanMoment> moment = dates_->At(hour);
    return moment ? IsoMomentText(*moment) : std::string();
  }

 private:
  std::optional<PlanDates> dates_;
};
