// The repair schedule report: a heading, a dash line at the start of every
// product, one row per maintenance service or repair as the calculation finds
// it, and a closing table of the running hours after the plan. Rows are
// written as they arise and not kept.
#pragma once

#include <cstdint>
#include <string_view>

#include "plant/plant_data.h"
#include "plant/real.h"
#include "plant/report_file.h"

enum class RepairEvent {
  Service,        // maintenance service, "TO"
  CurrentRepair,  // "TP"
  CapitalRepair,  // "KP"
};

class RepairReport : public ReportFile {
 public:
  // Creates the file and writes the heading.
  explicit RepairReport(std::string_view fileName);

  // The event rows that follow are those of one apparatus in one product.
  void StartEventRows(std::string_view apparatusName, std::string_view productName);
  void EventRow(std::int16_t batch, Real runHours, RepairEvent event, Real releaseTime,
                Real releaseDay);
  // The running hours of apparatus 1..ApparatusCount after the plan.
  void ClosingTable(const PlantData& plant);
};
