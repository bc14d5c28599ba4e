// Plan moments as ISO 8601 local date-times ("2027-01-11T08:00") written into
// the rows of a table. Rows follow each other in time, mostly within one
// day: the date's text is made once per day, and a row adds its time's
// digits to it.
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
    std::memcpy(out + 11, &kTwoDigits[static_cast<std::size_t>(2 * (minute / 60))], 2);
    std::memcpy(out + 14, &kTwoDigits[static_cast<std::size_t>(2 * (minute % 60))], 2);
    return out + kSize;
  }

 private:
  static void PutDigits(char* at, int value, int count) {
    for (int k = count; k-- > 0;) {
      at[k] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
  }

  // "00", "01", ... "99" one after the other.
  static constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (int k = 0; k < 100; ++k) {
      digits[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
      digits[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return digits;
  }();

  // The minutes at which the date of `text_` begins; none before the
  // first row (the calendar's minutes lie within ±2^33).
  long dayStart_ = -(1L << 40);
  char text_[kSize] = {'0', '0', '0', '0', '-', '0', '0', '-',
                       '0', '0', 'T', '0', '0', ':', '0', '0'};
};
