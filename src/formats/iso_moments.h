// Plan moments as ISO 8601 local date-times ("2027-01-11T08:00") for the
// rows of a table. Rows follow each other in time, mostly within one day:
// the date's text is made once per day.
#pragma once

#include <cstring>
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
      std::memcpy(text_, IsoDateText(moment.Day).data(), kDateLength);
    }
    const int hours = moment.Minute / 60;
    const int minutes = moment.Minute % 60;
    text_[11] = static_cast<char>('0' + hours / 10);
    text_[12] = static_cast<char>('0' + hours % 10);
    text_[14] = static_cast<char>('0' + minutes / 10);
    text_[15] = static_cast<char>('0' + minutes % 10);
    return {text_, sizeof text_};
  }

 private:
  static constexpr std::size_t kDateLength = 10;
  int day_ = 0;
  bool made_ = false;
  char text_[16] = {'0', '0', '0', '0', '-', '0', '0', '-', '0', '0', 'T', '0', '0', ':', '0', '0'};
};
