// Plan hours as local dates and times of the plant (no time zone): hour h
// falls on working day d = whole part of h / daily fund (counted from 0 at
// the start date, days off skipped) at the start hour plus the rest. A time
// exactly at the end of a working day is that day's end, not the next
// day's start; only hour 0 is the start of its day. Times are taken to the
// nearest minute.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "dates/plant_calendar.h"

struct PlanMoment {
  int Day = 0;     // day number of the date
  int Minute = 0;  // after midnight, 0..1439
  bool operator==(const PlanMoment&) const = default;
};

// A moment as one number, for rows that take it in a register: minutes
// after 1 January 1970 00:00 (day number 0, so negative before it).
inline long MinutesOf(const PlanMoment& moment) {
  return static_cast<long>(moment.Day) * kMinutesPerDay + moment.Minute;
}
inline PlanMoment MomentOfMinutes(long minutes) {
  long day = minutes / kMinutesPerDay;
  long minute = minutes % kMinutesPerDay;
  if (minute < 0) {
    --day;
    minute += kMinutesPerDay;
  }
  return {static_cast<int>(day), static_cast<int>(minute)};
}
// Minutes of no moment: a time outside the calendar's years.
inline constexpr long kNoMinutes = std::numeric_limits<long>::min();

class PlanDates {
 public:
  // The calendar must pass DatingRefusal with this fund; it is kept by reference.
  PlanDates(const PlantCalendar& calendar, double dailyFund);

  // Nothing for a time before year 1 or after year 9999. Times of the
  // working day of the last call are dated without a search.
  std::optional<PlanMoment> At(double hour);
  // The same as MinutesOf, kNoMinutes for nothing: for a row at a time.
  long MinutesAt(double hour) {
    const double minutes = Rounded(hour * 60);
    // Hour 0 starts its day.
    if (minutes > lastOpens_ && minutes <= lastCloses_ && minutes != 0)
      return static_cast<long>(minutes) + lastShift_;
    return MinutesOfAnotherDay(minutes);
  }
  // The date of working day `index` (0 the first on or after the start date,
  // -1 the last before it). An extra working day is worked; else a holiday
  // is not; else its weekday says. A holiday is passed over at once, and the
  // calendar's end once met is kept, so that no calendar costs more than
  // one walk over its years.
  std::optional<int> WorkingDay(long index);

 private:
  // std::round(value) (but for the sign of a zero) without a call to the
  // library, which is not inlined: the part after the point of a value
  // below 2^52 is found exactly.
  static double Rounded(double value) {
    if (!(std::fabs(value) < 0x1p52)) return std::round(value);
    const double whole = static_cast<double>(static_cast<long>(value));
    const double part = value - whole;
    if (part >= 0.5) return whole + 1;
    if (part <= -0.5) return whole - 1;
    return whole;
  }
  long MinutesOfAnotherDay(double minutes);
  bool IsWorking(int day) const;
  const DateRange* HolidayOf(int day) const;
  // The next day after `day` (which is not worked) in the direction `step`
  // that may be a working day.
  int Next(int day, int step) const;

  const PlantCalendar& calendar_;
  long fundMinutes_;
  std::vector<DateRange> holidays_;  // in order, those that overlap or touch joined
  std::vector<int> extraDays_;       // in order
  // The dates of working days 0, 1, ... and -1, -2, ... found so far, and
  // whether there are no more.
  std::vector<int> ahead_;
  std::vector<int> behind_;
  bool aheadEnds_ = false;
  bool behindEnds_ = false;
  // The working day of the last call: whole plan minutes in (opens, closes]
  // fall on it (its fund, within the calendar's years), at their own number
  // plus the shift. None before the first call.
  double lastOpens_ = 0;
  double lastCloses_ = -1;
  long lastShift_ = 0;
};

// "2027-01-11T08:00" (ISO 8601 local), "11.01.2027 08:00" (the reports'),
// "20270111T080000" (iCalendar's floating date-time).
std::string IsoMomentText(const PlanMoment& moment);
std::string ReportMomentText(const PlanMoment& moment);
std::string IcsMomentText(const PlanMoment& moment);
