/*
 * Walks the products in order and their batches in time: the time line gives each unmoved release,
 * the waits for repairs give the delay so far, and the sum goes to the rows. The delay carries
 * over from one product to the next. A failure is returned to the caller, but a stop asked for by
 * the progress returns none, so CalendarPlan has to ask its progress wrapper which of the two
 * happened.
 */
#include "calendar/calendar_plan.h"

#include <cstdint>

#include "calendar/calendar_report.h"
#include "plant/batch_time_line.h"
#include "progress/progress_ticker.h"
#include "schedule/plan_waits.h"

Failure PlanCalendar(const PlantData& plant, CalendarRows& rows, PlanProgress* progress) {
  if (Failure failure = rows.Stopped()) return failure;
  PlanWaits waits(plant);
  Real delay = 0;  // of the batch before
  BatchTimeLine timeLine(plant);
  ProgressTicker ticker(progress, plant.ProductCount);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    if (Failure failure = timeLine.StartProduct(product)) return failure;
    if (!ticker.StartProduct(product, timeLine.BatchCount())) return std::nullopt;
    rows.StartProduct(product);
    if (Failure failure = rows.Stopped()) return failure;
    const Real firstBatchEnd = plant.Products[product].FirstBatchEnd;
    Real releaseTime = timeLine.FirstReleaseTime();
    for (int batch = 1; batch <= timeLine.BatchCount(); ++batch) {
      if (!ticker.Step()) return std::nullopt;
      // releaseTime stays unmoved from batch to batch. The delay is a running total, so storing
      // the moved time here would add the earlier waits again at every batch.
      if (batch > 1) releaseTime = timeLine.NextReleaseTime(releaseTime);
      if (Failure failure = timeLine.CheckDailyFund()) return failure;
      // Moved by the waits for repairs; unmoved, exactly as the time line gives it.
      const Real delayBefore = delay;
      delay = waits.Next(product, batch, releaseTime);
      const Real movedRelease = delay != 0 ? releaseTime + delay : releaseTime;
      const Real loadTime = movedRelease - firstBatchEnd;
      // With a release at 100, FirstBatchEnd 24 and a delay grown from 5 to 8, the row has release
      // 108, load 84 and Wait 3.
      rows.BatchRow({.Product = product,
                     .Batch = static_cast<std::int16_t>(batch),
                     .LoadTime = loadTime,
                     .LoadDay = timeLine.InDays(loadTime),
                     .ReleaseTime = movedRelease,
                     .ReleaseDay = timeLine.InDays(movedRelease),
                     .Wait = delay - delayBefore});
      if (Failure failure = rows.Stopped()) return failure;
    }
    timeLine.EndProduct();
  }
  // The last batch waited all of it.
  if (delay > 0) rows.Waited(delay);
  return std::nullopt;
}

Failure CalendarPlan(const PlantData& plant, std::string_view fileName, PlanProgress* progress) {
  CalendarReport report(fileName, plant);
  NotedProgress noted(progress);
  const Failure failure = PlanCalendar(plant, report, &noted);
  // Asked before Close, since a stopped plan looks like a finished one by its empty failure.
  if (noted.Stopped()) {
    report.Discard();
    return std::nullopt;
  }
  // The report is closed after a failed plan too, and the plan's own failure takes precedence over
  // one from closing.
  const Failure closed = report.Close(&noted);
  return failure ? failure : closed;
}
