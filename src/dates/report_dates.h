// The date column of a dated report: "11.01.2027 08:00" for a plan hour
// (blanks outside the calendar's years), after the report's own columns, for
// a plant whose calendar asks for dated reports and can date its plan.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dates/plan_dates.h"

class ReportDates {
 public:
  // Undated without a calendar, when it asks for no dates or cannot date the fund.
  ReportDates(const std::optional<PlantCalendar>& calendar, double dailyFund) {
    if (calendar && calendar->DatedReports && !DatingRefusal(*calendar, dailyFund))
      dates_.emplace(*calendar, dailyFund);
  }

  bool Dated() const { return dates_.has_value(); }
  static constexpr std::size_t kWidth = 16;
  // The column's text for the hour, kWidth characters.
  std::string Column(double hour) {
    const std::optional<PlanMoment> moment = dates_->At(hour);
    return moment ? ReportMomentText(*moment) : std::string(kWidth, ' ');
  }

 private:
  std::optional<PlanDates> dates_;
};
