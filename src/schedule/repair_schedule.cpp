#include "schedule/repair_schedule.h"

#include <cstdint>
#include <optional>
#include <string>

#include "numbers/number_text.h"
#include "plant/batch_time_line.h"
#include "plant/one_based_array.h"
#include "progress/progress_ticker.h"
#include "schedule/apparatus_steps.h"
#include "schedule/repair_checks.h"
#include "schedule/repair_report.h"
#include "schedule/repair_rows.h"
#include "schedule/repair_waits.h"
#include "text/cp866.h"

namespace {

class RepairCalculation {
 public:
  RepairCalculation(PlantData& plant, RepairRows& rows, PlanProgress* progress,
                    const RepairWaits& waits)
      : plant_(plant),
        rows_(rows),
        timeLine_(plant),
        ticker_(progress, plant.ProductCount),
        waits_(waits) {}

  Failure Run() {
    for (int product = 1; product <= plant_.ProductCount; ++product) {
      if (Failure failure = timeLine_.StartProduct(product)) return failure;
      stopped_ = !ticker_.StartProduct(
          product, static_cast<long>(timeLine_.BatchCount()) * plant_.ApparatusCount);
      if (stopped_) return std::nullopt;
      rows_.StartProduct(product);
      if (Failure failure = rows_.Stopped()) return failure;
      for (int apparatus = 1; apparatus <= plant_.ApparatusCount; ++apparatus) {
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
    ApparatusSteps steps(record, product);
    releaseTime_ = timeLine_.FirstReleaseTime();
    rows_.StartEventRows(apparatus, product);
    for (int batch = 1; batch <= timeLine_.BatchCount(); ++batch) {
      if (!ticker_.Step()) {
        stopped_ = true;
        return std::nullopt;
      }
      if (batch > 1) releaseTime_ = timeLine_.NextReleaseTime(releaseTime_);
      // Refused before the batch's hours are added: the failing apparatus
      // keeps its hours, as with the interval checks.
      if (steps.Mode() == WorkMode::Rotation) {
        if (Failure failure = CheckStageUnits(record, plant_.ApparatusNames[apparatus]))
          return failure;
      }
      if (const std::optional<RepairEvent> event = steps.Step(batch)) {
        if (Failure failure = ReportEvent(product, apparatus, batch, record.RunHours, *event))
          return failure;
        steps.Apply(*event);
      }
    }
    return std::nullopt;
  }

  // The row shows the running hours reached, before a capital repair resets them.
  Failure ReportEvent(int product, int apparatus, int batch, Real runHours, RepairEvent event) {
    if (Failure failure = timeLine_.CheckDailyFund()) return failure;
    // Moved by the waits for repairs before it; unmoved, exactly as the time line gives it.
    const Real delay = waits_.DelayOf(product, batch);
    const Real releaseTime = delay != 0 ? releaseTime_ + delay : releaseTime_;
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

  PlantData& plant_;
  RepairRows& rows_;
  BatchTimeLine timeLine_;
  Real releaseTime_ = 0;
  ProgressTicker ticker_;
  const RepairWaits& waits_;
  bool stopped_ = false;
};

}  // namespace

Failure PlanRepairs(PlantData& plant, RepairRows& rows, PlanProgress* progress) {
  if (Failure failure = rows.Stopped()) return failure;
  const RepairWaits waits(plant);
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
