// Plan moments as ISO 8601 local date-times ("2027-01-11T08:00") for the
// rows of a table. Rows follow each other in time, mostly within one day:
// the date's text is made once per day.
#pragma once

#include <string_view>

#include "dates/civil_date.h"
#include "dates/plan_dates.h"

class IsoMoments {
 public:
  // The text lasts until the next call.
  std::string_view Text(const PlanMoment& moment) {
    if (moment.Day != day_ || !made_) {
      day_ = moment.Day;
      made_ = true;
      const CivilDate date = DateOfDay(moment.Day);
      Put(0, date.Year, 4);
      Put(5, date.Month, 2);
      Put(8, date.Day, 2);
    }
    const int hours = moment.Minute / 60;
    const int minutes = moment.Minute % 60;
    Put(11, hours, 2);
    Put(14, minutes, 2);
    return {text_, sizeof text_};
  }

 private:
  void Put(int at, int value, int count) {
    for (int k = at + count; k-- > at;) {
      text_[k] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
  }

  int day_ = 0;
  bool made_ = false;
  char text_[16] = {'0', '0', '0', '0', '-', '0', '0', '-', '0', '0', 'T', '0', '0', ':', '0', '0'};
};
