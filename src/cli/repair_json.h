// The repair schedule as a JSON document: the plant's names, "Events" with
// one object per maintenance service or repair, and "RunHoursAfter", the
// running hours of every apparatus after the plan.
#pragma once

#include <string_view>

#include "cli/json_rows.h"
#include "cli/row_dates.h"
#include "plant/plant_data.h"
#include "schedule/repair_rows.h"

class RepairJson : public JsonRows, public RepairRows {
 public:
  RepairJson(OutputFile& output, const PlantData& plant);

  void StartProduct(int /*product*/) override {}
  void StartEventRows(int /*apparatus*/, int /*product*/) override {}
  void EventRow(const RepairEventRow& row) override;
  void PlanComplete(const PlantData& plant) override;
  Failure Stopped() const override { return WriteFailure(); }

 private:
  const PlantData& plant_;
  RowDates dates_;
};
