// The two reports at the largest plant the tables hold: 10 products of 32767
// batches and 53 apparatus. With an event at every batch of every apparatus
// the repair schedule writes about 17 million rows; its speed is measured
// beside block writes of the same number of bytes to the same folder, plain
// and, as a report is written, to a temporary file synced and renamed over
// the name. Without events the same plant measures the calculation itself,
// in batch steps per second.
//
// What each measures:
// - RepairReportToFile: the wall time of the report to a file in the
//   temporary folder (created, written, synced and renamed), beside
//   BlockWritesToFile and SyncedBlockWritesToFile, the same bytes in 1 MiB
//   blocks, plain and synced and renamed as a report is.
// - RepairReportToFile_AllThreads: the same report, the CPU time of the
//   whole process (calculation, formatting and the writer thread's system
//   calls that copy the bytes to the file system).
// - RepairReportToNowhere, CalendarPlanToNowhere: the real report sinks
//   and block writer thread, with the blocks handed to a destination that
//   keeps none in place of the file (reports refuse special files such as
//   /dev/null): the CPU time of the whole process, all threads, for the rows
//   when the bytes go nowhere; cpu_per_row is that time per row.
// - SmallRepairReportToFile: the peak memory of a small report.
// - RepairCalculationWithoutEvents: the calculation alone, no rows.
// - CalendarPlanToFile: the wall time of the calendar plan to a file.
//
// The machine is shared: run the report and the block writes in turns,
//   report_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
// and compare medians and ranges. Each benchmark shows the process's peak
// memory so far (peak_rss_kib): run one alone with --benchmark_filter to see
// its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "calendar/calendar_plan.h"
#include "calendar/calendar_report.h"
#include "discarded_blocks.h"
#include "largest_plant.h"
#include "plant/plant_data.h"
#include "schedule/repair_report.h"
#include "schedule/repair_schedule.h"
#include "support/temporary_folder.h"

namespace {

constexpr std::size_t kBlockSize = 1024 * 1024;

// A temporary folder for the files, removed with them at the end.
const TemporaryFolder& Folder() {
  static const TemporaryFolder folder;
  return folder;
}

const std::string& TemporaryReport() {
  static const std::string name = Folder().File("report.rez");
  return name;
}

// The peak resident memory of the process so far.
void CountPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}

// One row per batch of every product on every apparatus; items per second
// are rows per second.
void WriteRepairReport(benchmark::State& state, const std::string& fileName,
                       int batches = kBatches) {
  PlantData plant = LargestPlant(true);
  for (int i = 1; i <= plant.ProductCount; ++i) plant.Products[i].OutputVolume = batches - 1;
  SavedRunHours saved;
  for (auto _ : state) {
    PlantData working = plant;
    if (ComputeRepairSchedule(working, fileName, saved)) state.SkipWithError("report failed");
  }
  state.SetItemsProcessed(state.iterations() * kMaxProducts * kMaxApparatus * batches);
  CountPeakMemory(state);
}

// The size of the full report, from writing it once.
std::int64_t RepairReportBytes() {
  static const std::int64_t bytes = [] {
    PlantData plant = LargestPlant(true);
    SavedRunHours saved;
    if (ComputeRepairSchedule(plant, TemporaryReport(), saved)) std::abort();
    return static_cast<std::int64_t>(std::filesystem::file_size(TemporaryReport()));
  }();
  return bytes;
}

void BM_RepairReportToFile(benchmark::State& state) {
  WriteRepairReport(state, TemporaryReport());
  state.SetBytesProcessed(state.iterations() * RepairReportBytes());
}

// The report of the same plant with 10 batches a product, for its memory;
// a file of its own, so that it does not pay for cutting the large one.
void BM_SmallRepairReportToFile(benchmark::State& state) {
  static const std::string name = Folder().File("small.rez");
  WriteRepairReport(state, name, 10);
}

// Writes the report's number of bytes in blocks of 1 MiB, replacing the
// file; `synced`: into a temporary file, synced and renamed over the name.
void WriteBlocks(benchmark::State& state, const std::string& fileName, bool synced) {
  const std::int64_t total = RepairReportBytes();
  const auto block = std::make_unique<char[]>(kBlockSize);
  std::fill_n(block.get(), kBlockSize, 'x');
  const std::string written = synced ? fileName + ".tmp" : fileName;
  for (auto _ : state) {
    const int descriptor = ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    for (std::int64_t left = total; left > 0;) {
      const auto count = static_cast<std::size_t>(std::min<std::int64_t>(left, kBlockSize));
      if (::write(descriptor, block.get(), count) != static_cast<ssize_t>(count)) {
        state.SkipWithError("write failed");
        break;
      }
      left -= static_cast<std::int64_t>(count);
    }
    if (synced) ::fsync(descriptor);
    ::close(descriptor);
    if (synced) std::filesystem::rename(written, fileName);
  }
  state.SetBytesProcessed(state.iterations() * total);
  CountPeakMemory(state);
}

void BM_BlockWritesToFile(benchmark::State& state) { WriteBlocks(state, TemporaryReport(), false); }
void BM_SyncedBlockWritesToFile(benchmark::State& state) {
  WriteBlocks(state, TemporaryReport(), true);
}

// The CPU time per row, of the process when it measures that.
void CountCpuPerRow(benchmark::State& state, std::int64_t rows) {
  state.counters["cpu_per_row"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_RepairReportToNowhere(benchmark::State& state) {
  const PlantData plant = LargestPlant(true);
  DiscardedBlocks nowhere;
  for (auto _ : state) {
    PlantData working = plant;
    RepairReport report(TemporaryReport(), working, &nowhere);
    if (PlanRepairs(working, report) || report.Close()) state.SkipWithError("report failed");
  }
  const std::int64_t rows = std::int64_t{kMaxProducts} * kMaxApparatus * kBatches;
  state.SetItemsProcessed(state.iterations() * rows);
  CountCpuPerRow(state, rows);
  CountPeakMemory(state);
}

void BM_CalendarPlanToNowhere(benchmark::State& state) {
  const PlantData plant = LargestPlant(false);
  DiscardedBlocks nowhere;
  for (auto _ : state) {
    CalendarReport report(TemporaryReport(), plant, &nowhere);
    if (PlanCalendar(plant, report) || report.Close()) state.SkipWithError("report failed");
  }
  const std::int64_t rows = std::int64_t{kMaxProducts} * kBatches;
  state.SetItemsProcessed(state.iterations() * rows);
  CountCpuPerRow(state, rows);
}

// Takes the rows of the repair calculation and keeps none: the calculation
// alone, without a report file (which is synced to the disk when closed).
class DroppedRows : public RepairRows {
 public:
  void StartProduct(int /*product*/) override {}
  void StartEventRows(int /*apparatus*/, int /*product*/) override {}
  void EventRow(const RepairEventRow& /*row*/) override {}
  void PlanComplete(const PlantData& /*plant*/) override {}
  Failure Stopped() const override { return std::nullopt; }
};

void BM_RepairCalculationWithoutEvents(benchmark::State& state) {
  const PlantData plant = LargestPlant(false);
  DroppedRows rows;
  for (auto _ : state) {
    PlantData working = plant;
    if (PlanRepairs(working, rows)) state.SkipWithError("calculation failed");
    benchmark::DoNotOptimize(working.Apparatus[1].RunHours);
  }
  // One item is one batch step: one batch on one apparatus.
  state.SetItemsProcessed(state.iterations() * kMaxProducts * kMaxApparatus * kBatches);
}

// 327,670 rows, 20 MB.
void BM_CalendarPlanToFile(benchmark::State& state) {
  const PlantData plant = LargestPlant(false);
  static const std::string name = Folder().File("plan.re");
  for (auto _ : state) {
    if (CalendarPlan(plant, name)) state.SkipWithError("report failed");
  }
  state.SetItemsProcessed(state.iterations() * kMaxProducts * kBatches);
}

}  // namespace

BENCHMARK(BM_RepairReportToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlockWritesToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SyncedBlockWritesToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepairReportToFile)
    ->Name("BM_RepairReportToFile_AllThreads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_SmallRepairReportToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepairCalculationWithoutEvents)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CalendarPlanToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepairReportToNowhere)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_CalendarPlanToNowhere)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
