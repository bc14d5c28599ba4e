#include "dates/plan_dates.h"

#include <cmath>

#include "dates/civil_date.h"

namespace {

const int kFirstDay = DayNumber({kFirstYear, 1, 1});
const int kLastDay = DayNumber({kLastYear, 12, 31});

void PutDigits(char* at, int value, int count) {
  for (int k = count; k-- > 0;) {
    at[k] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

PlanDates::PlanDates(const PlantCalendar& calendar, double dailyFund)
    : calendar_(calendar), fundMinutes_(std::lround(dailyFund * 60)) {}

std::optional<int> PlanDates::WorkingDay(long index) {
  if (index >= 0 && static_cast<std::size_t>(index) < ahead_.size())
    return ahead_[static_cast<std::size_t>(index)];
  if (index > kLastDay - calendar_.StartDate || -index > calendar_.StartDate - kFirstDay)
    return std::nullopt;
  std::vector<int>& found = index >= 0 ? ahead_ : behind_;
  const std::size_t slot = static_cast<std::size_t>(index >= 0 ? index : -index - 1);
  const int step = index >= 0 ? 1 : -1;
  while (found.size() <= slot) {
    int day = found.empty() ? (step > 0 ? calendar_.StartDate : calendar_.StartDate - 1)
                            : found.back() + step;
    while (!IsWorkingDay(calendar_, day)) {
      if (day <= kFirstDay || day >= kLastDay) return std::nullopt;
      day += step;
    }
    if (day < kFirstDay || day > kLastDay) return std::nullopt;
    found.push_back(day);
  }
  return found[slot];
}

std::optional<PlanMoment> PlanDates::At(double hour) {
  const double minutes = std::round(hour * 60);
  // Past any date the calendar can hold, however short the fund.
  if (std::fabs(minutes) > 1e12) return std::nullopt;
  // Whole minutes below 2^53 divide exactly enough in doubles: a quotient
  // short of a whole number by 1 / fund at least is never rounded up to it.
  const double fund = static_cast<double>(fundMinutes_);
  const double whole = std::floor(minutes / fund);
  long index = static_cast<long>(whole);
  long rest = static_cast<long>(minutes - whole * fund);
  const long total = static_cast<long>(minutes);
  if (rest == 0 && total != 0) {
    --index;
    rest = fundMinutes_;
  }
  const std::optional<int> day = WorkingDay(index);
  if (!day) return std::nullopt;
  const long minute = calendar_.DayStartMinute + rest;
  const PlanMoment moment{*day + static_cast<int>(minute / kMinutesPerDay),
                          static_cast<int>(minute % kMinutesPerDay)};
  if (moment.Day > kLastDay) return std::nullopt;
  return moment;
}

std::string IsoMomentText(const PlanMoment& moment) {
  std::string text = IsoDateText(moment.Day) + "T00:00";
  PutDigits(&text[11], moment.Minute / 60, 2);
  PutDigits(&text[14], moment.Minute % 60, 2);
  return text;
}

std::string ReportMomentText(const PlanMoment& moment) {
  std::string text = DottedDateText(moment.Day) + " 00:00";
  PutDigits(&text[11], moment.Minute / 60, 2);
  PutDigits(&text[14], moment.Minute % 60, 2);
  return text;
}

std::string IcsMomentText(const PlanMoment& moment) {
  const CivilDate date = DateOfDay(moment.Day);
  std::string text = "00000000T000000";
  PutDigits(&text[0], date.Year, 4);
  PutDigits(&text[4], date.Month, 2);
  PutDigits(&text[6], date.Day, 2);
  PutDigits(&text[9], moment.Minute / 60, 2);
  PutDigits(&text[11], moment.Minute % 60, 2);
  return text;
}
