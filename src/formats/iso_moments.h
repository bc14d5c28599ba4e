// Plan moments as ISO 8601 local date-times ("2027-01-11T08:00") written into
// the rows of a table. Rows follow each other in time, mostly within one
// day: the date's text is made once per day, and a row adds its time of
// day from a table.
#pragma once

#include <array>
#include <cstring>

#include "dates/civil_date.h"
#include "dates/plan_dates.h"

class IsoMoments {
 public:
  static constexpr int kSize = 16;

  // Writes the moment of `minutes` (MinutesOf, not kNoMinutes) at `out`;
  // the end.
  char* Put(char* out, long minutes) {
    long minute = minutes - dayStart_;
    if (minute < 0 || minute >= kMinutesPerDay) {
      const PlanMoment moment = MomentOfMinutes(minutes);
      dayStart_ = minutes - moment.Minute;
      minute = moment.Minute;
      const CivilDate date = DateOfDay(moment.Day);
      PutDigits(text_, date.Year, 4);
      PutDigits(text_ + 5, date.Month, 2);
      PutDigits(text_ + 8, date.Day, 2);
    }
    std::memcpy(out, text_, kSize);
    std::memcpy(out + 11, &kTimes[static_cast<std::size_t>(5 * minute)], 5);
    return out + kSize;
  }

 private:
  // "00:00", "00:01", ... "23:59" one after the other.
  static constexpr std::array<char, 5 * kMinutesPerDay> kTimes = [] {
    std::array<char, 5 * kMinutesPerDay> times{};
    for (int minute = 0; minute < kMinutesPerDay; ++minute) {
      char* at = &times[static_cast<std::size_t>(5 * minute)];
      at[0] = static_cast<char>('0' + minute / 600);
      at[1] = static_cast<char>('0' + minute / 60 % 10);
      at[2] = ':';
      at[3] = static_cast<char>('0' + minute % 60 / 10);
      at[4] = static_cast<char>('0' + minute % 10);
    }
    return times;
  }();

  // The minutes at which the date of `text_` begins; none before the
  // first row (the calendar's minutes lie within ±2^33).
  long dayStart_ = -(1L << 40);
  char text_[kSize] = {'0', '0', '0', '0', '-', '0', '0', '-',
                       '0', '0', 'T', '0', '0', ':', '0', '0'};
};
