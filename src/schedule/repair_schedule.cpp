#include "schedule/repair_schedule.h"

#include <cstdint>
#include <optional>
#include <string>

#include "plant/batch_time_line.h"
#include "plant/number_text.h"
#include "plant/one_based_array.h"
#include "plant/progress_ticker.h"
#include "schedule/repair_checks.h"
#include "schedule/repair_report.h"
#include "schedule/repair_rows.h"

namespace {

// The working values of one calculation.
struct RepairWorkingValues {
  // Maintenance intervals already accounted, per apparatus with services.
  OneBasedArray<Real, kApparatusRecords> ServicesDone;
  // Repair periods already accounted, per apparatus without services.
  OneBasedArray<Real, kApparatusRecords> PeriodsDone;
  Real ServicesPerPeriod = 0;
  Real PeriodsPerCycle = 0;
  Real ReleaseTime = 0;
  // Place of the current batch in the turn of a rotation apparatus.
  std::int16_t RotationPosition = 0;
};

class RepairCalculation {
 public:
  RepairCalculation(PlantData& plant, RepairRows& rows, PlanProgress* progress)
      : plant_(plant), rows_(rows), timeLine_(plant), ticker_(progress, plant.ProductCount) {}

  Failure Run() {
    for (int i = 1; i <= plant_.ProductCount; ++i) {
      if (Failure failure = timeLine_.StartProduct(i)) return failure;
      stopped_ = !ticker_.StartProduct(
          i, static_cast<long>(timeLine_.BatchCount()) * plant_.ApparatusCount);
      if (stopped_) return std::nullopt;
      rows_.StartProduct(i);
      if (Failure failure = rows_.Stopped()) return failure;
      for (int j = 1; j <= plant_.ApparatusCount; ++j) {
        if (Failure failure = PlanApparatus(i, j)) return failure;
        if (stopped_) return std::nullopt;
      }
      timeLine_.EndProduct();
    }
    return std::nullopt;
  }

  // The progress asked the calculation to stop.
  bool Stopped() const { return stopped_; }

 private:
  // The batches of product i on apparatus j.
  Failure PlanApparatus(int i, int j) {
    ApparatusRecord& apparatus = plant_.Apparatus[j];
    if (Failure failure = CheckRepairIntervals(apparatus, plant_.ApparatusNames[j])) return failure;
    // Counted afresh from the running hours for every product, so thresholds
    // left unreported at the end of the product before are dropped.
    if (apparatus.ServiceInterval != 0) {
      values_.ServicesPerPeriod = apparatus.RepairPeriod / apparatus.ServiceInterval;
      values_.ServicesDone[j] = QuotientWholePart(apparatus.RunHours / apparatus.ServiceInterval);
    }
    values_.PeriodsPerCycle = apparatus.RepairCycle / apparatus.RepairPeriod;
    values_.PeriodsDone[j] = QuotientWholePart(apparatus.RunHours / apparatus.RepairPeriod);
    values_.RotationPosition = 1;
    values_.ReleaseTime = timeLine_.FirstReleaseTime();
    rows_.StartEventRows(j, i);

    const WorkMode mode = WorkModeOf(apparatus);
    const Real workTime = apparatus.WorkTime[i];
    for (int k = 1; k <= timeLine_.BatchCount(); ++k) {
      if (!ticker_.Step()) {
        stopped_ = true;
        return std::nullopt;
      }
      if (k > 1) values_.ReleaseTime = timeLine_.NextReleaseTime(values_.ReleaseTime);
      if (mode == WorkMode::None) continue;
      if (mode == WorkMode::EveryBatch) {
        apparatus.RunHours += workTime;
      } else {
        // Refused before the batch's hours are added: the failing apparatus
        // keeps its hours, as with the interval checks.
        if (Failure failure = CheckStageUnits(apparatus, plant_.ApparatusNames[j])) return failure;
        if (values_.RotationPosition == apparatus.BatchNumber) apparatus.RunHours += workTime;
        values_.RotationPosition = IsWholeQuotient(k / apparatus.StageUnits)
                                       ? 1
                                       : static_cast<std::int16_t>(values_.RotationPosition + 1);
      }
      if (const std::optional<RepairEvent> event = DueEvent(j)) {
        if (Failure failure = ReportEvent(i, j, k, *event)) return failure;
        ApplyEvent(j, *event);
      }
    }
    return std::nullopt;
  }

  // The event whose threshold the running hours of apparatus j have reached,
  // at most one per batch; the equal value counts.
  std::optional<RepairEvent> DueEvent(int j) const {
    const ApparatusRecord& apparatus = plant_.Apparatus[j];
    if (apparatus.ServiceInterval != 0) {
      const Real next = values_.ServicesDone[j] + 1;
      if (apparatus.RunHours < next * apparatus.ServiceInterval) return std::nullopt;
      if (!IsWholeQuotient(next / values_.ServicesPerPeriod)) return RepairEvent::Service;
      if (!IsWholeQuotient(next / (values_.PeriodsPerCycle * values_.ServicesPerPeriod))) {
        return RepairEvent::CurrentRepair;
      }
      return RepairEvent::CapitalRepair;
    }
    const Real next = values_.PeriodsDone[j] + 1;
    if (apparatus.RunHours < next * apparatus.RepairPeriod) return std::nullopt;
    if (!IsWholeQuotient(next / values_.PeriodsPerCycle)) return RepairEvent::CurrentRepair;
    return RepairEvent::CapitalRepair;
  }

  // The row shows the running hours reached, before a capital repair resets them.
  Failure ReportEvent(int i, int j, int k, RepairEvent event) {
    if (Failure failure = timeLine_.CheckDailyFund()) return failure;
    rows_.EventRow({.Apparatus = j,
                    .Product = i,
                    .Batch = static_cast<std::int16_t>(k),
                    .RunHours = plant_.Apparatus[j].RunHours,
                    .Event = event,
                    .ReleaseTime = values_.ReleaseTime,
                    .ReleaseDay = timeLine_.InDays(values_.ReleaseTime)});
    return rows_.Stopped();
  }

  void ApplyEvent(int j, RepairEvent event) {
    ApparatusRecord& apparatus = plant_.Apparatus[j];
    Real& done = apparatus.ServiceInterval != 0 ? values_.ServicesDone[j] : values_.PeriodsDone[j];
    if (event == RepairEvent::CapitalRepair) {
      done = 0;
      apparatus.RunHours = 0;
    } else {
      done += 1;
    }
  }

  PlantData& plant_;
  RepairRows& rows_;
  BatchTimeLine timeLine_;
  RepairWorkingValues values_;
  ProgressTicker ticker_;
  bool stopped_ = false;
};

}  // namespace

Failure PlanRepairs(PlantData& plant, RepairRows& rows, PlanProgress* progress) {
  if (Failure failure = rows.Stopped()) return failure;
  RepairCalculation calculation(plant, rows, progress);
  Failure failure = calculation.Run();
  if (!failure && !calculation.Stopped()) rows.PlanComplete(plant);
  return failure;
}

Failure ComputeRepairSchedule(PlantData& plant, std::string_view fileName,
                              SavedRunHours& savedRunHours, PlanProgress* progress) {
  // Saved before the report is created, so that putting the hours back after
  // a report that could not be created changes nothing.
  SaveRunHours(plant, savedRunHours);
  RepairReport report(fileName, plant);
  // Not created: Stopped() says so at once and no running hours change.
  const Failure failure = PlanRepairs(plant, report, progress);
  const Failure closed = report.Close();
  return failure ? failure : closed;
}
