// What repairs that take time cost both plans of the largest plant the
// tables hold (10 products of 32767 batches, 53 apparatus, a maintenance
// service at every batch of every apparatus): the same report with no
// durations and with a service of 1 h on every apparatus, which makes every
// batch wait. The reports are formatted as for a file and their blocks go
// nowhere; the CPU time of the whole process. Both plans may take at most
// 1.3 times their time without durations. The apparatus of that plant are
// all alike, so the waits count the events of one of them; in the second
// pair of each plan they differ in their running hours, and the waits count
// those of every apparatus. The machine is shared:
//   repair_durations_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
// and compare medians and ranges.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "calendar/calendar_plan.h"
#include "calendar/calendar_report.h"
#include "discarded_blocks.h"
#include "largest_plant.h"
#include "schedule/repair_report.h"
#include "schedule/repair_schedule.h"

namespace {

// Arg 0: none, 1: durations, 2: apparatus that differ in their running
// hours, 3: the same with durations.
PlantData Plant(std::int64_t arg) {
  PlantData plant = LargestPlant(true);
  for (int j = 1; j <= plant.ApparatusCount; ++j) {
    if (arg % 2 != 0) plant.Durations[j] = {.Service = 1};
    if (arg >= 2) plant.Apparatus[j].RunHours = j * 0.25;
  }
  return plant;
}

const char* Label(std::int64_t arg) {
  static const char* const labels[] = {"none", "durations", "unlike, none", "unlike, durations"};
  return labels[arg];
}

void BM_RepairReport(benchmark::State& state) {
  const PlantData plant = Plant(state.range(0));
  DiscardedBlocks nowhere;
  for (auto _ : state) {
    PlantData working = plant;
    RepairReport report("repair_durations_bench.rez", working, &nowhere);
    if (PlanRepairs(working, report) || report.Close()) state.SkipWithError("report failed");
  }
  state.SetLabel(Label(state.range(0)));
}

void BM_CalendarPlan(benchmark::State& state) {
  const PlantData plant = Plant(state.range(0));
  DiscardedBlocks nowhere;
  for (auto _ : state) {
    CalendarReport report("repair_durations_bench.re", plant, &nowhere);
    if (PlanCalendar(plant, report) || report.Close()) state.SkipWithError("report failed");
  }
  state.SetLabel(Label(state.range(0)));
}

}  // namespace

BENCHMARK(BM_RepairReport)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_CalendarPlan)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

BENCHMARK_MAIN();
