#include "dates/plant_calendar.h"

#include <algorithm>

#include "dates/civil_date.h"

bool IsWorkingDay(const PlantCalendar& calendar, int dayNumber) {
  if (std::ranges::find(calendar.ExtraWorkingDays, dayNumber) != calendar.ExtraWorkingDays.end())
    return true;
  for (const DateRange& holiday : calendar.Holidays) {
    if (holiday.First <= dayNumber && dayNumber <= holiday.Last) return false;
  }
  return calendar.WorkingWeekdays[static_cast<std::size_t>(WeekdayOf(dayNumber))];
}

std::optional<DatingProblem> DatingRefusal(const PlantCalendar& calendar, double dailyFund) {
  if (!(dailyFund > 0)) return DatingProblem::FundNotPositive;
  if (dailyFund > 24) return DatingProblem::FundAboveDay;
  if (std::ranges::none_of(calendar.WorkingWeekdays, [](bool working) { return working; }))
    return DatingProblem::NoWorkingWeekday;
  return std::nullopt;
}
