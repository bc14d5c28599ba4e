// What the repair calculation produces, row by row, for whoever takes it: the
// report file, a table for scripts, a chart. The calculation calls these in
// the order of the report and asks `Stopped` after each row it hands over;
// a failure there (a write that failed, a stop asked for) ends it.
#pragma once

#include <cstdint>

#include "failure/failure.h"
#include "numbers/real.h"
#include "plant/plant_data.h"

enum class RepairEvent {
  Service,        // maintenance service, "TO"
  CurrentRepair,  // "TP"
  CapitalRepair,  // "KP"
};

// The event's code in the report's column "РЕМ.".
inline const char* RepairEventCode(RepairEvent event) {
  switch (event) {
    case RepairEvent::Service:
      return "TO";
    case RepairEvent::CurrentRepair:
      return "TP";
    case RepairEvent::CapitalRepair:
      return "KP";
  }
  return "";
}

// One maintenance service or repair: the batch after which the running hours
// of the apparatus reached the threshold, the hours reached (before a capital
// repair resets them), the release time of that batch, at which the event
// starts, and the hours it takes the apparatus (0: none).
struct RepairEventRow {
  int Apparatus = 0;
  int Product = 0;
  std::int16_t Batch = 0;
  Real RunHours = 0;
  RepairEvent Event = RepairEvent::Service;
  Real ReleaseTime = 0;
  Real ReleaseDay = 0;
  Real Duration = 0;
};

class RepairWaits;

class RepairRows {
 public:
  virtual ~RepairRows() = default;

  // The rows of product `product` begin.
  virtual void StartProduct(int product) = 0;
  // The event rows that follow are those of `apparatus` in `product`.
  virtual void StartEventRows(int apparatus, int product) = 0;
  virtual void EventRow(const RepairEventRow& row) = 0;
  // Before PlanComplete, when an event of the plan takes time: the waits.
  virtual void RepairsTookTime(const RepairWaits& /*waits*/) {}
  // The plan is complete: the running hours of every apparatus after it.
  virtual void PlanComplete(const PlantData& plant) = 0;
  // Why the calculation must end now; nothing while it may go on.
  virtual Failure Stopped() const = 0;
};
