// The plan chart of the largest plant with an event at every batch: laying
// out the model (both plans on a copy of the plant), and drawing one frame
// of the chart window at the scale it opens with, beside the repair report
// that computes the same events, its bytes going nowhere.
#include <benchmark/benchmark.h>

#include <memory>

#include "chart/plan_chart.h"
#include "chart_window/chart_window.h"
#include "discarded_blocks.h"
#include "largest_plant.h"
#include "schedule/repair_report.h"
#include "schedule/repair_schedule.h"
#include "tui/canvas.h"
#include "tui/screen_buffer.h"

namespace {

void BM_BuildPlanChart(benchmark::State& state) {
  const PlantData plant = LargestPlant(true);
  std::size_t marks = 0;
  for (auto _ : state) {
    PlanChart chart;
    if (BuildPlanChart(plant, chart)) state.SkipWithError("plan failed");
    marks = 0;
    for (const ChartApparatus& apparatus : chart.Apparatus) marks += apparatus.Marks.size();
    benchmark::DoNotOptimize(chart);
  }
  state.counters["marks"] = static_cast<double>(marks);
}

void BM_RepairReportToNowherePeer(benchmark::State& state) {
  const PlantData plant = LargestPlant(true);
  DiscardedBlocks nowhere;
  for (auto _ : state) {
    PlantData working = plant;
    RepairReport report("nowhere.rez", working, &nowhere);
    if (PlanRepairs(working, report) || report.Close()) state.SkipWithError("report failed");
  }
}

void BM_ChartWindowFrame(benchmark::State& state) {
  PlanChart chart;
  const PlantData plant = LargestPlant(true);
  if (BuildPlanChart(plant, chart)) std::abort();
  ChartWindow window(tui::Rect{0, 0, 80, 23}, chart, plant, {});
  tui::ScreenBuffer screen({80, 23});
  for (auto _ : state) {
    tui::Canvas canvas(screen, {0, 0}, {0, 0, 80, 23});
    window.Draw(canvas);
  }
}

}  // namespace

BENCHMARK(BM_BuildPlanChart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepairReportToNowherePeer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChartWindowFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
