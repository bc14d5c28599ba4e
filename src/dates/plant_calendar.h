// The working calendar of a plant: the date its plan starts, the hour a
// working day begins, the working days of the week, holidays and extra
// working days. A working day holds the plant's daily fund of hours from its
// start hour, so a plan hour falls on a date and a time of day.
#pragma once

#include <array>
#include <optional>
#include <vector>

struct DateRange {
  int First = 0;  // day numbers (dates/civil_date.h), both included
  int Last = 0;
  bool operator==(const DateRange&) const = default;
};

inline constexpr int kMinutesPerDay = 24 * 60;

struct PlantCalendar {
  int StartDate = 0;       // day number of the plan's hour 0
  int DayStartMinute = 0;  // minutes after midnight at which a working day begins
  // Monday .. Sunday; a batch plant runs without stop by default.
  std::array<bool, 7> WorkingWeekdays = {true, true, true, true, true, true, true};
  std::vector<DateRange> Holidays;
  std::vector<int> ExtraWorkingDays;  // worked even on a day off or a holiday
  bool DatedReports = false;          // the text reports carry a date column
  bool operator==(const PlantCalendar&) const = default;
};

// Why plan hours of a plant cannot be dated.
enum class DatingProblem {
  FundNotPositive,   // a daily fund of 0 or less
  FundAboveDay,      // a working day cannot hold more than 24 hours
  NoWorkingWeekday,  // every weekday is off: only finitely many working days
};
std::optional<DatingProblem> DatingRefusal(const PlantCalendar& calendar, double dailyFund);
