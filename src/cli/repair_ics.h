// The repair schedule as an iCalendar file (RFC 5545) for calendar programs:
// one event per maintenance service or repair at the local date and time of
// its batch's release (floating, no time zone), the apparatus, the product,
// the batch and the running hours in its text. An event's UID names the
// plant, the apparatus, the kind of event and its count among that
// apparatus's events of the kind ("dated-A1-TP-2@batchplan"), so that a
// recomputed plan imported again updates its events instead of doubling them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/rows_file.h"
#include "dates/plan_dates.h"
#include "plant/plant_data.h"
#include "schedule/repair_rows.h"

class RepairIcs : public RowsFile, public RepairRows {
 public:
  // `plantName`: the data file's base name (UTF-8), the UIDs' first part.
  // The plant's calendar must date its daily fund.
  // Written into `destination`, its failures named `fileName`.
  RepairIcs(BlockDestination& destination, std::string_view fileName, const PlantData& plant,
            std::string_view plantName);

  void StartProduct(int /*product*/) override {}
  void StartEventRows(int /*apparatus*/, int /*product*/) override {}
  void EventRow(const RepairEventRow& row) override { events_.push_back(row); }
  void PlanComplete(const PlantData& /*plant*/) override {}
  Failure Stopped() const override { return WriteFailure(); }
  // Writes the calendar.
  Failure Close() override;

 private:
  const PlantData& plant_;
  std::string plantName_;
  PlanDates dates_;
  std::vector<RepairEventRow> events_;
};
