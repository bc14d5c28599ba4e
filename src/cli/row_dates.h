// The dates of plan hours in the rows of a plant that has a calendar, as
// ISO 8601 local date-times ("2027-01-11T08:00"); a plant without one has
// no dates and its tables keep their columns. Rows follow each other in
// time, mostly within one day: the date's text is made once per day.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "dates/civil_date.h"
#include "dates/plan_dates.h"
#include "plant/plant_data.h"

class RowDates {
 public:
  // The plant's calendar must date its daily fund (DatingRefusal).
  explicit RowDates(const PlantData& plant) {
    if (plant.Calendar) dates_.emplace(*plant.Calendar, plant.DailyFund);
  }

  bool Dated() const { return dates_.has_value(); }
  // Empty for a time outside the calendar's years; the text lasts until
  // the next call.
  std::string_view Iso(Real hour) {
    const std::optional<PlanMoment> moment = dates_->At(hour);
    if (!moment) return {};
    if (moment->Day != day_) {
      day_ = moment->Day;
      std::memcpy(text_, IsoDateText(moment->Day).data(), kDateLength);
    }
    const int hours = moment->Minute / 60;
    const int minutes = moment->Minute % 60;
    text_[11] = static_cast<char>('0' + hours / 10);
    text_[12] = static_cast<char>('0' + hours % 10);
    text_[14] = static_cast<char>('0' + minutes / 10);
    text_[15] = static_cast<char>('0' + minutes % 10);
    return {text_, sizeof text_};
  }

 private:
  static constexpr std::size_t kDateLength = 10;
  std::optional<PlanDates> dates_;
  std::optional<int> day_;
  char text_[16] = {'0', '0', '0', '0', '-', '0', '0', '-', '0', '0', 'T', '0', '0', ':', '0', '0'};
};
