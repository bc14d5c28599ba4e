#include "calendar/calendar_plan.h"

#include <cstdint>

#include "calendar/calendar_report.h"
#include "plant/batch_time_line.h"

namespace {

Failure PlanBatches(const PlantData& plant, CalendarReport& report) {
  BatchTimeLine timeLine(plant);
  for (int i = 1; i <= plant.ProductCount; ++i) {
    if (Failure failure = timeLine.StartProduct(i)) return failure;
    report.ProductSeparator();
    if (Failure failure = report.WriteFailure()) return failure;
    const Real firstBatchEnd = plant.Products[i].FirstBatchEnd;
    Real releaseTime = timeLine.FirstReleaseTime();
    report.StartBatchRows(plant.ProductNames[i]);
    for (int k = 1; k <= timeLine.BatchCount(); ++k) {
      if (k > 1) releaseTime = timeLine.NextReleaseTime(releaseTime);
      if (Failure failure = timeLine.CheckDailyFund()) return failure;
      const Real loadTime = releaseTime - firstBatchEnd;
      report.BatchRow(static_cast<std::int16_t>(k), loadTime, timeLine.InDays(loadTime),
                      releaseTime, timeLine.InDays(releaseTime));
      if (Failure failure = report.WriteFailure()) return failure;
    }
    timeLine.EndProduct();
  }
  return std::nullopt;
}

}  // namespace

Failure CalendarPlan(const PlantData& plant, std::string_view fileName) {
  CalendarReport report(fileName);
  Failure failure = report.WriteFailure();
  if (!failure) failure = PlanBatches(plant, report);
  const Failure closed = report.Close();
  return failure ? failure : closed;
}
