// The calendar plan report: a heading, then for every product a dash line
// and one row per batch with its load and release times in hours and in
// working days. Rows are written as they arise and not kept.
#pragma once

#include <string_view>

#include "calendar/calendar_rows.h"
#include "dates/report_dates.h"
#include "plant/plant_data.h"
#include "report/report_file.h"

class CalendarReport : public ReportFile, public CalendarRows {
 public:
  // Creates the file and writes the heading; names come from `plant`, and
  // when its calendar asks for dated reports, each row ends with the dates
  // of loading and release. Given
  // a `destination`, the blocks go there in place of the file (ReportFile).
  CalendarReport(std::string_view fileName, const PlantData& plant,
                 BlockDestination* destination = nullptr);

  void StartProduct(int product) override;
  void BatchRow(const CalendarBatchRow& row) override;
  // One line after the rows: the hours the batches waited for repairs.
  void Waited(Real totalWait) override;
  Failure Stopped() const override { return WriteFailure(); }

 private:
  const PlantData& plant_;
  ReportDates dates_;
};
