// The calendar plan report: a heading, then for every product a dash line
// and one row per batch with its load and release times in hours and in
// working days. Rows are written as they arise and not kept.
#pragma once

#include <cstdint>
#include <string_view>

#include "plant/real.h"
#include "plant/report_file.h"

class CalendarReport : public ReportFile {
 public:
  // Creates the file and writes the heading.
  explicit CalendarReport(std::string_view fileName);

  // The batch rows that follow are those of one product.
  void StartBatchRows(std::string_view productName);
  void BatchRow(std::int16_t batch, Real loadTime, Real loadDay, Real releaseTime, Real releaseDay);
};
