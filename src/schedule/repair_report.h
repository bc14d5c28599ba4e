// The repair schedule report: a heading, a dash line at the start of every
// product, one row per maintenance service or repair as the calculation finds
// it, and a closing table of the running hours after the plan. Rows are
// written as they arise and not kept.
#pragma once

#include <string_view>

#include "dates/report_dates.h"
#include "plant/plant_data.h"
#include "report/report_file.h"
#include "schedule/repair_rows.h"
#include "schedule/repair_waits.h"

class RepairReport : public ReportFile, public RepairRows {
 public:
  // Creates the file and writes the heading; names come from `plant`, and
  // when its calendar asks for dated reports, each event row ends with the
  // date of its release. Given
  // a `destination`, the blocks go there in place of the file (ReportFile).
  RepairReport(std::string_view fileName, const PlantData& plant,
               BlockDestination* destination = nullptr);

  void StartProduct(int product) override;
  void StartEventRows(int apparatus, int product) override;
  void EventRow(const RepairEventRow& row) override;
  // The closing table: the running hours of apparatus 1..ApparatusCount.
  void PlanComplete(const PlantData& plant) override;
  // When a batch waited, the closing table then has each apparatus's
  // downtime beside its hours.
  void RepairsTookTime(const RepairWaits& waits) override {
    if (waits.AnyWait()) waits_ = &waits;
  }
  Failure Stopped() const override { return WriteFailure(); }

 private:
  const PlantData& plant_;
  ReportDates dates_;
  const RepairWaits* waits_ = nullptr;
};
