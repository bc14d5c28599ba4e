// The calendar plan report: a heading, then for every product a dash line
// and one row per batch with its load and release times in hours and in
// working days. Rows are written as they arise and not kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plant/real.h"
#include "schedule/report_file.h"

class CalendarReport : public ReportFile {
 public:
  // Creates the file and writes the heading.
  explicit CalendarReport(std::string_view fileName);

  void BatchRow(const std::string& productName, std::int16_t batch, Real loadTime, Real loadDay,
                Real releaseTime, Real releaseDay);

 private:
  std::string row_;  // one row's text, reused so that rows cost no allocation
};
