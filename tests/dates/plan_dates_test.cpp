/*
 * Checks how plan hours turn into calendar moments, together with the date arithmetic and text
 * forms beneath that. Dates are day numbers counted from 1 January 1970. A PlantCalendar says
 * which days are worked and when a working day starts; the fund, the hours worked per day, splits
 * a plan hour into a working day and a time within it. Expected values are written out, or reached
 * a second way: by a fresh converter for one hour, or by a walk day by day.
 */
#include "dates/plan_dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "dates/civil_date.h"

namespace {

int Date(int year, int month, int day) { return DayNumber({year, month, day}); }

TEST(CivilDateTest, DayNumbersAndWeekdays) {
  EXPECT_EQ(Date(1970, 1, 1), 0);
  EXPECT_EQ(WeekdayOf(Date(2027, 1, 11)), 0);  // a Monday
  // Day -4, a Sunday. Before day 0 a plain % goes negative in C++: (-4 + 3) % 7 is -1, where 6 is
  // wanted.
  EXPECT_EQ(WeekdayOf(Date(1969, 12, 28)), 6);
  for (int day = Date(1600, 1, 1); day <= Date(2400, 12, 31); day += 37)
    EXPECT_EQ(DayNumber(DateOfDay(day)), day);
  EXPECT_EQ(Date(2028, 3, 1) - Date(2028, 2, 28), 2);
  EXPECT_EQ(Date(2100, 3, 1) - Date(2100, 2, 28), 1);
  EXPECT_EQ(Date(2000, 3, 1) - Date(2000, 2, 28), 2);
}

TEST(CivilDateTest, TextForms) {
  struct Case {
    const char* Text;
    bool Exists;
  };
  for (const Case& c : {Case{"29.02.2028", true},
                        {"29.02.2027", false},
                        {"29.02.2100", false},
                        {"29.02.2000", true},
                        {"31.04.2027", false},
                        {"00.01.2027", false},
                        {"01.13.2027", false},
                        {"1.01.2027", false},
                        {"01.01.0000", false},
                        {"31.12.9999", true},
                        {"01-01-2027", false},
                        {"+1.01.2027", false}}) {
    const std::optional<int> day = ParseDottedDate(c.Text);
    EXPECT_EQ(day.has_value(), c.Exists) << c.Text;
    if (day) {
      EXPECT_EQ(DottedDateText(*day), c.Text);
    }
  }
  EXPECT_EQ(ParseIsoDate("2027-02-23"), Date(2027, 2, 23));
  EXPECT_EQ(IsoDateText(Date(2027, 2, 23)), "2027-02-23");
  EXPECT_FALSE(ParseIsoDate("2027-2-23"));
  EXPECT_FALSE(ParseIsoDate("2027-02-30"));
}

PlantCalendar WeekdaysFrom(int start, int dayStartMinute) {
  PlantCalendar calendar;
  calendar.StartDate = start;
  calendar.DayStartMinute = dayStartMinute;
  calendar.WorkingWeekdays = {true, true, true, true, true, false, false};
  return calendar;
}

struct MomentCase {
  double Hour;
  const char* Expected;
};

// One converter dates the whole table in turn, so a result that depends on the call before it
// would show here as well. ASSERT_TRUE leaves this helper, not the calling test, and keeps an
// empty optional from being read.
void ExpectMoments(const PlantCalendar& calendar, double fund,
                   std::initializer_list<MomentCase> cases) {
  PlanDates dates(calendar, fund);
  for (const MomentCase& c : cases) {
    const std::optional<PlanMoment> moment = dates.At(c.Hour);
    ASSERT_TRUE(moment) << c.Hour;
    EXPECT_EQ(ReportMomentText(*moment), c.Expected) << "hour " << c.Hour;
  }
}

TEST(PlanDatesTest, WorkingWeekWithHolidaysAndExtraDays) {
  // Friday 2027-01-15 is followed by the weekend; 2027-01-19 is a holiday,
  // Saturday 2027-01-23 an extra working day.
  PlantCalendar calendar = WeekdaysFrom(Date(2027, 1, 11), 8 * 60);
  calendar.Holidays = {{Date(2027, 1, 19), Date(2027, 1, 19)}};
  calendar.ExtraWorkingDays = {Date(2027, 1, 23)};
  // Hour 96.25 is six days of 16 hours and 15 minutes. Working days 0 to 6 are the 11th to the
  // 15th, the 18th and the 20th, so it falls on the 20th at 08:15. An exact multiple such as 80
  // belongs to the day that ends there.
  ExpectMoments(calendar, 16,
                {{0, "11.01.2027 08:00"},
                 {0.5, "11.01.2027 08:30"},
                 {15.99, "11.01.2027 23:59"},
                 {16, "12.01.2027 00:00"},  // the end of day 0, which runs to midnight
                 {16.5, "12.01.2027 08:30"},
                 {64, "15.01.2027 00:00"},
                 {80, "16.01.2027 00:00"},  // Friday's end, not Monday's start
                 {80.25, "18.01.2027 08:15"},
                 {96.25, "20.01.2027 08:15"},  // the holiday skipped
                 {144.5, "23.01.2027 08:30"},  // the extra Saturday
                 {160.5, "25.01.2027 08:30"}});
}

TEST(PlanDatesTest, DayEndsBeforeMidnightAndTurnOfYearAndLeapDay) {
  PlantCalendar calendar = WeekdaysFrom(Date(2027, 12, 30), 7 * 60);
  calendar.Holidays = {{Date(2027, 12, 31), Date(2028, 1, 7)}};
  // Hour 8.01 lies 0.6 minutes into the second working day, which rounds to 07:01. That day is
  // Monday the 10th, as the holidays end on Friday the 7th.
  ExpectMoments(calendar, 8,
                {{8, "30.12.2027 15:00"},  // Thursday's end
                 {8.01, "10.01.2028 07:01"},
                 {16, "10.01.2028 15:00"}});
  PlantCalendar everyDay;
  everyDay.StartDate = Date(2028, 2, 28);
  // 2.5 minutes becomes 3 and -2.5 becomes -3; rounding halves to even would give 2 and -2.
  ExpectMoments(everyDay, 24,
                {{24, "29.02.2028 00:00"},
                 {47.5, "29.02.2028 23:30"},
                 {48, "01.03.2028 00:00"},
                 {48.5, "01.03.2028 00:30"},
                 {-0.5, "27.02.2028 23:30"},
                 {-24, "27.02.2028 00:00"},
                 // Half minutes away from hour 0.
                 {1.0 / 120, "28.02.2028 00:01"},
                 {2.5 / 60, "28.02.2028 00:03"},
                 {-1.0 / 120, "27.02.2028 23:59"},
                 {-2.5 / 60, "27.02.2028 23:57"}});
}

// One converter for many times, as rows use it (forward in small steps, back
// to the start, across days off, month and year ends), dates each time as a
// converter that dates it alone.
TEST(PlanDatesTest, SuccessiveTimesAsTimesAlone) {
  struct Case {
    const char* Name;
    PlantCalendar Calendar;
    double Fund;
  };
  PlantCalendar yearEnd = WeekdaysFrom(Date(2027, 12, 29), 22 * 60);  // days end after midnight
  yearEnd.Holidays = {{Date(2027, 12, 31), Date(2028, 1, 4)},
                      {Date(2028, 1, 31), Date(2028, 2, 1)}};
  // A Sunday inside the first holiday range: an extra working day is worked all the same.
  yearEnd.ExtraWorkingDays = {Date(2028, 1, 2)};
  PlantCalendar leapDay;
  leapDay.StartDate = Date(2028, 2, 27);
  // Three working days are left, so hours well beyond 24 have no date and empty results are
  // compared too.
  PlantCalendar lastYear = WeekdaysFrom(Date(9999, 12, 29), 8 * 60);
  for (const Case& c : {Case{"year end", yearEnd, 7.5}, Case{"leap day", leapDay, 24},
                        Case{"last year", lastYear, 8}}) {
    std::vector<double> hours;
    for (double hour = -20; hour < 260; hour += 0.35) hours.push_back(hour);
    for (double hour :
         {0.0, 7.5, 8.0, 15.0, 7.5, -1.0, 0.0, 24.0, 24.0 - 1.0 / 120, 24.0 + 1.0 / 120})
      hours.push_back(hour);
    PlanDates dates(c.Calendar, c.Fund);
    for (const double hour : hours) {
      EXPECT_EQ(dates.At(hour), PlanDates(c.Calendar, c.Fund).At(hour))
          << c.Name << ", hour " << hour;
    }
  }
}

// Both ends of the years, and days before day number 0, whose minutes
// (MinutesAt) are negative.
TEST(PlanDatesTest, BeyondTheYearsOfTheCalendar) {
  PlantCalendar calendar;
  calendar.StartDate = Date(9999, 12, 30);
  PlanDates dates(calendar, 24);
  EXPECT_EQ(dates.At(47), (PlanMoment{Date(9999, 12, 31), 23 * 60}));
  EXPECT_FALSE(dates.At(49));
  EXPECT_EQ(dates.MinutesAt(49), kNoMinutes);
  // About 4.2e13 days of 24 hours, more than a 32-bit int holds, so the refusal has to come before
  // the day is turned into such an int.
  EXPECT_FALSE(dates.At(1e15));

  calendar.StartDate = Date(1, 1, 2);
  calendar.DayStartMinute = 8 * 60;
  PlanDates first(calendar, 16);
  EXPECT_EQ(first.At(-1), (PlanMoment{Date(1, 1, 1), 23 * 60}));
  EXPECT_EQ(first.MinutesAt(-1), MinutesOf({Date(1, 1, 1), 23 * 60}));
  // The working day before the start is 1 January of year 1 and covers hours down to -16; hour -17
  // would need a day in year 0.
  EXPECT_FALSE(first.At(-17));

  calendar.StartDate = Date(1969, 12, 31);
  PlanDates before(calendar, 16);
  // The start is day -1, so 10:30 on it is -1440 + 630 = -810 minutes. Getting the day back from
  // that takes a division that rounds down, since -810 / 1440 in C++ gives 0.
  EXPECT_EQ(before.MinutesAt(2.5), -kMinutesPerDay + 10 * 60 + 30);
  EXPECT_EQ(before.At(2.5), (PlanMoment{Date(1969, 12, 31), 10 * 60 + 30}));
  EXPECT_EQ(before.At(16.5), (PlanMoment{Date(1970, 1, 1), 8 * 60 + 30}));
}

// Holidays in any order, overlapping or touching, extra working days
// within them and on days off: the working days are those that a walk day
// by day by the calendar's rule finds.
TEST(PlanDatesTest, WorkingDaysOfAnyHolidaysAndExtraDays) {
  // An extra working day beats a holiday, and a holiday beats the weekday, so the order of the
  // three checks is the rule itself.
  const auto worked = [](const PlantCalendar& calendar, int day) {
    if (std::ranges::find(calendar.ExtraWorkingDays, day) != calendar.ExtraWorkingDays.end())
      return true;
    for (const DateRange& holiday : calendar.Holidays)
      if (holiday.First <= day && day <= holiday.Last) return false;
    return calendar.WorkingWeekdays[static_cast<std::size_t>(WeekdayOf(day))];
  };
  std::mt19937 random(5);
  const auto near = [&](int day) { return day + static_cast<int>(random() % 121) - 60; };
  for (int trial = 0; trial < 300; ++trial) {
    PlantCalendar calendar = WeekdaysFrom(Date(2027, 1, 11), 0);
    for (auto k = random() % 9; k > 0; --k) {
      const int first = near(calendar.StartDate);
      calendar.Holidays.push_back({first, first + static_cast<int>(random() % 21)});
    }
    for (auto k = random() % 7; k > 0; --k)
      calendar.ExtraWorkingDays.push_back(near(calendar.StartDate));
    PlanDates dates(calendar, 8);
    // Both walks step before they test. Starting one day early lets index 0 be the start date
    // itself if it is worked, while index -1 is the last working day before it.
    int ahead = calendar.StartDate - 1, behind = calendar.StartDate;
    for (long index = 0; index < 40; ++index) {
      do ++ahead;
      while (!worked(calendar, ahead));
      do --behind;
      while (!worked(calendar, behind));
      ASSERT_EQ(dates.WorkingDay(index), ahead) << "trial " << trial << ", day " << index;
      ASSERT_EQ(dates.WorkingDay(-index - 1), behind) << "trial " << trial << ", day " << index;
    }
  }
}

// A calendar whose holidays run to its last year, among many others, has
// no working day after them; asking for many such days ends at once.
TEST(PlanDatesTest, ACalendarThatEndsIsWalkedOnce) {
  PlantCalendar calendar = WeekdaysFrom(Date(2027, 1, 11), 0);
  for (int day = 0; day < 40000; ++day)
    calendar.Holidays.push_back({Date(2030, 1, 1) + 2 * day, Date(2030, 1, 1) + 2 * day});
  // Pushed last, though it begins first and covers all the others. The 11th and 12th stay working
  // days, indexes 0 and 1.
  calendar.Holidays.push_back({Date(2027, 1, 13), Date(9999, 12, 31)});
  PlanDates dates(calendar, 8);
  EXPECT_EQ(dates.WorkingDay(1), Date(2027, 1, 12));
  // A walk to year 9999 passes some 2.9 million days; repeating it for these 1998 indexes would
  // take far too long, so the end once found has to be remembered.
  for (long index = 2; index < 2000; ++index) EXPECT_FALSE(dates.WorkingDay(index));
  EXPECT_FALSE(dates.At(1e6));
}

TEST(PlanDatesTest, TextForms) {
  const PlanMoment moment{Date(2027, 2, 3), 9 * 60 + 5};
  EXPECT_EQ(IsoMomentText(moment), "2027-02-03T09:05");
  EXPECT_EQ(ReportMomentText(moment), "03.02.2027 09:05");
  EXPECT_EQ(IcsMomentText(moment), "20270203T090500");
}

TEST(PlanDatesTest, Refusals) {
  PlantCalendar calendar;
  EXPECT_FALSE(DatingRefusal(calendar, 24));
  EXPECT_EQ(DatingRefusal(calendar, 24.5), DatingProblem::FundAboveDay);
  EXPECT_EQ(DatingRefusal(calendar, 0), DatingProblem::FundNotPositive);
  calendar.WorkingWeekdays = {};
  // One extra working day does not make up for a week without a working weekday.
  calendar.ExtraWorkingDays = {Date(2027, 1, 1)};
  EXPECT_EQ(DatingRefusal(calendar, 8), DatingProblem::NoWorkingWeekday);
}

}  // namespace
