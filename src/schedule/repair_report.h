// The repair schedule report: a heading, a dash line at the start of every
// product, one row per maintenance service or repair as the calculation finds
// it, and a closing table of the running hours after the plan. Rows are
// written as they arise and not kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plant/plant_data.h"
#include "plant/real.h"
#include "schedule/report_file.h"

enum class RepairEvent {
  Service,        // maintenance service, "TO"
  CurrentRepair,  // "TP"
  CapitalRepair,  // "KP"
};

class RepairReport : public ReportFile {
 public:
  // Creates the file and writes the heading.
  explicit RepairReport(std::string_view fileName);

  void EventRow(const std::string& apparatusName, const std::string& productName,
                std::int16_t batch, Real runHours, RepairEvent event, Real releaseTime,
                Real releaseDay);
  // The running hours of apparatus 1..ApparatusCount after the plan.
  void ClosingTable(const PlantData& plant);

 private:
  std::string row_;  // one row's text, reused so that rows cost no allocation
};
