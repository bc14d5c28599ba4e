// The calendar plan as a CSV table: a header of the report's column titles
// and the product's number, then one record per batch.
#pragma once

#include <string_view>

#include "calendar/calendar_rows.h"
#include "cli/csv_record.h"
#include "cli/row_dates.h"
#include "cli/rows_file.h"
#include "plant/plant_data.h"

class CalendarCsv : public RowsFile, public CalendarRows {
 public:
  CalendarCsv(OutputFile& output, const PlantData& plant);

  void StartProduct(int /*product*/) override {}
  void BatchRow(const CalendarBatchRow& row) override;
  Failure Stopped() const override { return WriteFailure(); }

 private:
  const PlantData& plant_;
  RowDates dates_;
  CsvRecord record_;
};
