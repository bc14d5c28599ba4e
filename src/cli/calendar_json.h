// The calendar plan as a JSON document: the plant's names and "Batches" with
// one object per batch.
#pragma once

#include <string_view>

#include "calendar/calendar_rows.h"
#include "cli/json_rows.h"
#include "cli/row_dates.h"
#include "plant/plant_data.h"

class CalendarJson : public JsonRows, public CalendarRows {
 public:
  CalendarJson(OutputFile& output, const PlantData& plant);

  void StartProduct(int /*product*/) override {}
  void BatchRow(const CalendarBatchRow& row) override;
  Failure Stopped() const override { return WriteFailure(); }

 private:
  const PlantData& plant_;
  RowDates dates_;
};
