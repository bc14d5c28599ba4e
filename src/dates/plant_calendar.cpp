/*
 * Checks whether plan hours can be dated and returns the first reason against it.
 */
#include "dates/plant_calendar.h"

#include <algorithm>

std::optional<DatingProblem> DatingRefusal(const PlantCalendar& calendar, double dailyFund) {
  // Negated so that a NaN fund is refused too.
  if (!(dailyFund > 0)) return DatingProblem::FundNotPositive;
  if (dailyFund > 24) return DatingProblem::FundAboveDay;
  if (std::ranges::none_of(calendar.WorkingWeekdays, [](bool working) { return working; }))
    return DatingProblem::NoWorkingWeekday;
  return std::nullopt;
}
