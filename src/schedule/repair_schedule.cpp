#include "schedule/repair_schedule.h"

#include <cstdint>
#include <optional>
#include <string>

#include "numbers/number_text.h"
#include "plant/batch_time_line.h"
#include "plant/one_based_array.h"
#include "progress/progress_ticker.h"
#include "schedule/repair_checks.h"
#include "schedule/repair_report.h"
#include "schedule/repair_rows.h"
#include "schedule/repair_waits.h"
#include "text/cp866.h"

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
  RepairCalculation(PlantData& plant, RepairRows& rows, PlanProgress* progress,
                    const RepairWaits& waits)
      : plant_(plant),
        rows_(rows),
        timeLine_(plant),
        ticker_(progress, plant.ProductCount),
        waits_(waits) {}

  // `timedOnly`: only the apparatus whose events take time, for the waits.
  Failure Run(bool timedOnly = false) {
    for (int product = 1; product <= plant_.ProductCount; ++product) {
      if (Failure failure = timeLine_.StartProduct(product)) return failure;
      stopped_ = !ticker_.StartProduct(
          product, static_cast<long>(timeLine_.BatchCount()) * plant_.ApparatusCount);
      if (stopped_) return std::nullopt;
      rows_.StartProduct(product);
      if (Failure failure = rows_.Stopped()) return failure;
      for (int apparatus = 1; apparatus <= plant_.ApparatusCount; ++apparatus) {
        if (timedOnly && !plant_.Durations[apparatus].Any()) continue;
        if (Failure failure = PlanApparatus(product, apparatus)) return failure;
        if (stopped_) return std::nullopt;
      }
      timeLine_.EndProduct();
    }
    return std::nullopt;
  }

  // The progress asked the calculation to stop.
  bool Stopped() const { return stopped_; }

 private:
  // The batches of one product on one apparatus.
  Failure PlanApparatus(int product, int apparatus) {
    ApparatusRecord& record = plant_.Apparatus[apparatus];
    if (Failure failure = CheckRepairIntervals(record, plant_.ApparatusNames[apparatus]))
      return failure;
    // Counted afresh from the running hours for every product, so thresholds
    // left unreported at the end of the product before are dropped.
    if (record.ServiceInterval != 0) {
      values_.ServicesPerPeriod = record.RepairPeriod / record.ServiceInterval;
      values_.ServicesDone[apparatus] = QuotientWholePart(record.RunHours / record.ServiceInterval);
    }
    values_.PeriodsPerCycle = record.RepairCycle / record.RepairPeriod;
    values_.PeriodsDone[apparatus] = QuotientWholePart(record.RunHours / record.RepairPeriod);
    values_.RotationPosition = 1;
    values_.ReleaseTime = timeLine_.FirstReleaseTime();
    rows_.StartEventRows(apparatus, product);

    const WorkMode mode = WorkModeOf(record);
    const Real workTime = record.WorkTime[product];
    Real& done = Done(apparatus);
    for (int batch = 1; batch <= timeLine_.BatchCount(); ++batch) {
      if (!ticker_.Step()) {
        stopped_ = true;
        return std::nullopt;
      }
      if (batch > 1) values_.ReleaseTime = timeLine_.NextReleaseTime(values_.ReleaseTime);
      if (mode == WorkMode::None) continue;
      if (mode == WorkMode::EveryBatch) {
        record.RunHours += workTime;
      } else {
        // Refused before the batch's hours are added: the failing apparatus
        // keeps its hours, as with the interval checks.
        if (Failure failure = CheckStageUnits(record, plant_.ApparatusNames[apparatus]))
          return failure;
        if (values_.RotationPosition == record.BatchNumber) record.RunHours += workTime;
        values_.RotationPosition = IsWholeQuotient(batch / record.StageUnits)
                                       ? 1
                                       : static_cast<std::int16_t>(values_.RotationPosition + 1);
      }
      if (const std::optional<RepairEvent> event = DueEvent(record, done)) {
        if (Failure failure = ReportEvent(product, apparatus, batch, record.RunHours, *event))
          return failure;
        ApplyEvent(record, done, *event);
      }
    }
    return std::nullopt;
  }

  // The thresholds of an apparatus already accounted: its maintenance
  // intervals when it has services, else its repair periods.
  Real& Done(int apparatus) {
    return plant_.Apparatus[apparatus].ServiceInterval != 0 ? values_.ServicesDone[apparatus]
                                                            : values_.PeriodsDone[apparatus];
  }

  // The event whose threshold the running hours of the apparatus have reached,
  // at most one per batch (`done`: its Done); the equal value counts.
  std::optional<RepairEvent> DueEvent(const ApparatusRecord& record, Real done) const {
    const Real next = done + 1;
    if (record.ServiceInterval != 0) {
      if (record.RunHours < next * record.ServiceInterval) return std::nullopt;
      if (!IsWholeQuotient(next / values_.ServicesPerPeriod)) return RepairEvent::Service;
      if (!IsWholeQuotient(next / (values_.PeriodsPerCycle * values_.ServicesPerPeriod))) {
        return RepairEvent::CurrentRepair;
      }
      return RepairEvent::CapitalRepair;
    }
    if (record.RunHours < next * record.RepairPeriod) return std::nullopt;
    if (!IsWholeQuotient(next / values_.PeriodsPerCycle)) return RepairEvent::CurrentRepair;
    return RepairEvent::CapitalRepair;
  }

  // The row shows the running hours reached, before a capital repair resets them.
  Failure ReportEvent(int product, int apparatus, int batch, Real runHours, RepairEvent event) {
    if (Failure failure = timeLine_.CheckDailyFund()) return failure;
    // Moved by the waits for repairs before it; unmoved, exactly as the time line gives it.
    const Real delay = waits_.DelayOf(product, batch);
    const Real releaseTime = delay != 0 ? values_.ReleaseTime + delay : values_.ReleaseTime;
    rows_.EventRow({.Apparatus = apparatus,
                    .Product = product,
                    .Batch = static_cast<std::int16_t>(batch),
                    .RunHours = runHours,
                    .Event = event,
                    .ReleaseTime = releaseTime,
                    .ReleaseDay = timeLine_.InDays(releaseTime),
                    .Duration = DurationOf(plant_.Durations[apparatus], event)});
    return rows_.Stopped();
  }

  // `done`: the apparatus's Done.
  static void ApplyEvent(ApparatusRecord& record, Real& done, RepairEvent event) {
    if (event == RepairEvent::CapitalRepair) {
      done = 0;
      record.RunHours = 0;
    } else {
      done += 1;
    }
  }

  PlantData& plant_;
  RepairRows& rows_;
  BatchTimeLine timeLine_;
  RepairWorkingValues values_;
  ProgressTicker ticker_;
  const RepairWaits& waits_;
  bool stopped_ = false;
};

// Hands the events of the plan to its waits.
class WaitEvents : public RepairRows {
 public:
  explicit WaitEvents(RepairWaits& waits) : waits_(waits) {}
  void StartProduct(int /*product*/) override {}
  void StartEventRows(int /*apparatus*/, int /*product*/) override {}
  void EventRow(const RepairEventRow& row) override {
    waits_.Add({row.Apparatus, row.Product, row.Batch, row.Event});
  }
  void PlanComplete(const PlantData& /*plant*/) override {}
  Failure Stopped() const override { return std::nullopt; }

 private:
  RepairWaits& waits_;
};

}  // namespace

RepairWaits PlanRepairWaits(const PlantData& plant) {
  if (!AnyDuration(plant)) return {};
  PlantData working = plant;
  RepairWaits waits(plant);
  WaitEvents events(waits);
  const RepairWaits none;
  if (RepairCalculation(working, events, nullptr, none).Run(true)) return {};
  waits.Finish();
  return waits;
}

Failure PlanRepairs(PlantData& plant, RepairRows& rows, PlanProgress* progress) {
  if (Failure failure = rows.Stopped()) return failure;
  const RepairWaits waits = PlanRepairWaits(plant);
  RepairCalculation calculation(plant, rows, progress, waits);
  Failure failure = calculation.Run();
  if (!failure && !calculation.Stopped()) {
    if (AnyDuration(plant)) rows.RepairsTookTime(waits);
    rows.PlanComplete(plant);
  }
  return failure;
}

Failure ComputeRepairSchedule(PlantData& plant, std::string_view fileName,
                              SavedRunHours& savedRunHours, PlanProgress* progress) {
  // Saved before the report is created, so that putting the hours back after
  // a report that could not be created changes nothing.
  SaveRunHours(plant, savedRunHours);
  RepairReport report(fileName, plant);
  // Not created: Stopped() says so at once and no running hours change.
  NotedProgress noted(progress);
  const Failure failure = PlanRepairs(plant, report, &noted);
  const Failure closed = noted.Stopped() ? std::nullopt : report.Close(&noted);
  if (noted.Stopped()) {
    report.Discard();
    RestoreRunHours(plant, savedRunHours);
    return std::nullopt;
  }
  return failure ? failure : closed;
}
