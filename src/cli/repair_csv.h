// The repair schedule as a CSV table: a header of the report's column titles
// and the numbers of the apparatus and the product, then one record per
// maintenance service or repair. The closing table of running hours is no
// event and stays out (the JSON form has it).
#pragma once

#include <string_view>

#include "cli/csv_record.h"
#include "cli/row_dates.h"
#include "cli/rows_file.h"
#include "plant/plant_data.h"
#include "schedule/repair_rows.h"

class RepairCsv : public RowsFile, public RepairRows {
 public:
  RepairCsv(OutputFile& output, const PlantData& plant);

  void StartProduct(int /*product*/) override {}
  void StartEventRows(int /*apparatus*/, int /*product*/) override {}
  void EventRow(const RepairEventRow& row) override;
  void PlanComplete(const PlantData& /*plant*/) override {}
  Failure Stopped() const override { return WriteFailure(); }

 private:
  const PlantData& plant_;
  RowDates dates_;
  CsvRecord record_;
};
