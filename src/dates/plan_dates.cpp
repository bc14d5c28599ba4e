/*
 * Dates plan hours by turning them into whole plan minutes, splitting these by the daily fund into
 * a working day's index and a rest, and finding that day's date. WorkingDay walks the calendar
 * outward from the start date and keeps the dates it finds, so later calls go on from there.
 * MinutesOfAnotherDay also stores the span and shift of the day it dated, which MinutesAt uses for
 * further times of that day.
 */
#include "dates/plan_dates.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "dates/civil_date.h"

namespace {

const int kFirstDay = DayNumber({kFirstYear, 1, 1});
const int kLastDay = DayNumber({kLastYear, 12, 31});
// The first minute after the calendar's last day.
const long kEndMinutes = static_cast<long>(kLastDay + 1) * kMinutesPerDay;

}  // namespace

PlanDates::PlanDates(const PlantCalendar& calendar, double dailyFund)
    : calendar_(calendar),
      fundMinutes_(std::lround(dailyFund * 60)),
      extraDays_(calendar.ExtraWorkingDays) {
  std::vector<DateRange> holidays = calendar.Holidays;
  std::ranges::sort(holidays, {}, &DateRange::First);
  for (const DateRange& holiday : holidays) {
    // The + 1 joins ranges that only touch: 1..3 and 4..5 become 1..5. HolidayOf relies on this,
    // as it looks only at the last range starting on or before the day.
    if (!holidays_.empty() && holiday.First <= holidays_.back().Last + 1)
      holidays_.back().Last = std::max(holidays_.back().Last, holiday.Last);
    else
      holidays_.push_back(holiday);
  }
  std::ranges::sort(extraDays_);
}

const DateRange* PlanDates::HolidayOf(int day) const {
  const auto after = std::ranges::upper_bound(holidays_, day, {}, &DateRange::First);
  if (after == holidays_.begin() || std::prev(after)->Last < day) return nullptr;
  return &*std::prev(after);
}

bool PlanDates::IsWorking(int day) const {
  if (std::ranges::binary_search(extraDays_, day)) return true;
  if (HolidayOf(day) != nullptr) return false;
  return calendar_.WorkingWeekdays[static_cast<std::size_t>(WeekdayOf(day))];
}

// With a holiday 10..20 and an extra working day 15, a step forward from 10 gives 15 and from 16
// gives 21; a step back from 20 gives 15.
int PlanDates::Next(int day, int step) const {
  const DateRange* holiday = HolidayOf(day);
  if (holiday == nullptr) return day + step;
  // Past the holiday, or to the first extra working day within it.
  if (step > 0) {
    const auto extra = std::ranges::upper_bound(extraDays_, day);
    return extra != extraDays_.end() && *extra <= holiday->Last ? *extra : holiday->Last + 1;
  }
  const auto extra = std::ranges::lower_bound(extraDays_, day);
  return extra != extraDays_.begin() && *std::prev(extra) >= holiday->First ? *std::prev(extra)
                                                                            : holiday->First - 1;
}

std::optional<int> PlanDates::WorkingDay(long index) {
  if (index >= 0 && static_cast<std::size_t>(index) < ahead_.size())
    return ahead_[static_cast<std::size_t>(index)];
  // Each working day takes at least one calendar day, so an index beyond the days left in the
  // calendar is refused without a walk.
  if (index > kLastDay - calendar_.StartDate || -index > calendar_.StartDate - kFirstDay)
    return std::nullopt;
  std::vector<int>& found = index >= 0 ? ahead_ : behind_;
  bool& ends = index >= 0 ? aheadEnds_ : behindEnds_;
  // Index -1 is slot 0 of behind_, -2 is slot 1.
  const std::size_t slot = static_cast<std::size_t>(index >= 0 ? index : -index - 1);
  const int step = index >= 0 ? 1 : -1;
  while (found.size() <= slot) {
    if (ends) return std::nullopt;
    int day = found.empty() ? (step > 0 ? calendar_.StartDate : calendar_.StartDate - 1)
                            : found.back() + step;
    while (day >= kFirstDay && day <= kLastDay && !IsWorking(day)) day = Next(day, step);
    if (day < kFirstDay || day > kLastDay) {
      ends = true;
      return std::nullopt;
    }
    found.push_back(day);
  }
  return found[slot];
}

std::optional<PlanMoment> PlanDates::At(double hour) {
  const long minutes = MinutesAt(hour);
  if (minutes == kNoMinutes) return std::nullopt;
  return MomentOfMinutes(minutes);
}

long PlanDates::MinutesOfAnotherDay(double minutes) {
  // Past any date the calendar can hold, however short the fund.
  if (std::fabs(minutes) > 1e12) return kNoMinutes;
  const long total = static_cast<long>(minutes);
  // Whole minutes below 2^53 divide exactly enough in doubles: a quotient
  // short of a whole number by 1 / fund at least is never rounded up to it.
  const double fund = static_cast<double>(fundMinutes_);
  const double whole = std::floor(minutes / fund);
  long index = static_cast<long>(whole);
  long rest = static_cast<long>(minutes - whole * fund);
  // A time on a boundary belongs to the day that ends there. With a fund of 480, minute 480
  // becomes index 0 with rest 480, while 481 is index 1 with rest 1. Minute 0 stays at the start
  // of day 0.
  if (rest == 0 && total != 0) {
    --index;
    rest = fundMinutes_;
  }
  const std::optional<int> day = WorkingDay(index);
  if (!day) return kNoMinutes;
  const long opens = total - rest;
  // What to add to a plan minute of this day to get its moment. The sum may pass midnight: with a
  // start at 08:00 and a fund of 24 hours, minute 1000 falls at 00:40 on the next date.
  lastShift_ = static_cast<long>(*day) * kMinutesPerDay + calendar_.DayStartMinute - opens;
  lastOpens_ = static_cast<double>(opens);
  // Capped at the calendar's last minute, because MinutesAt returns a time within the span without
  // checking the calendar's end.
  lastCloses_ = static_cast<double>(std::min(opens + fundMinutes_, kEndMinutes - 1 - lastShift_));
  const long moment = total + lastShift_;
  return moment < kEndMinutes ? moment : kNoMinutes;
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
  // The seconds stay 00, as a moment holds whole minutes.
  std::string text = "00000000T000000";
  PutDigits(&text[0], date.Year, 4);
  PutDigits(&text[4], date.Month, 2);
  PutDigits(&text[6], date.Day, 2);
  PutDigits(&text[9], moment.Minute / 60, 2);
  PutDigits(&text[11], moment.Minute % 60, 2);
  return text;
}
