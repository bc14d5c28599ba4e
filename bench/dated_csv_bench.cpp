// What dating costs the CSV tables of the largest plant the tables hold (10
// products of 32767 batches, 53 apparatus): the same table written with and
// without a calendar (Monday to Friday, a holiday), to a file in the
// temporary folder. The repair schedule has an event at every batch of every
// apparatus (about 17 million rows); the calendar plan has 327670 rows.
// Dating may add at most 10 % to the table's time. The machine is shared:
//   dated_csv_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
// and compare medians and ranges.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "dates/civil_date.h"
#include "files/text_file.h"
#include "formats/plan_outputs.h"
#include "formats/plan_tables.h"
#include "formats/table_sinks.h"
#include "largest_plant.h"
#include "report/file_blocks.h"

namespace {

PlantData Plant(bool eventEveryBatch, bool dated) {
  PlantData plant = LargestPlant(eventEveryBatch);
  if (dated) {
    PlantCalendar calendar;
    calendar.StartDate = DayNumber({2027, 1, 11});
    calendar.DayStartMinute = 8 * 60;
    calendar.WorkingWeekdays = {true, true, true, true, true, false, false};
    calendar.Holidays = {{DayNumber({2027, 2, 23}), DayNumber({2027, 2, 23})}};
    plant.Calendar = calendar;
  }
  return plant;
}

std::string TableName() {
  return (std::filesystem::temp_directory_path() / ("dated_csv_bench." + std::to_string(getpid())))
      .string();
}

// The table's one file, in the temporary folder.
class TableFile : public PlanOutputs {
 public:
  explicit TableFile(const std::string& name) : name_(name), file_(name), blocks_(file_) {}
  BlockDestination* Destination(std::string_view suffix) override {
    return suffix.empty() ? &blocks_ : nullptr;
  }
  std::string FileName(std::string_view suffix) override { return suffix.empty() ? name_ : ""; }
  std::string OwnFile(std::string_view /*suffix*/) override { return ""; }
  bool Close() { return file_.Close(); }

 private:
  std::string name_;
  TextFileWriter file_;
  FileBlocks blocks_;
};

template <typename Plan>
void WriteTableOf(benchmark::State& state, bool eventEveryBatch, Plan plan) {
  const std::string name = TableName();
  for (auto _ : state) {
    PlantData plant = Plant(eventEveryBatch, state.range(0) != 0);
    TableFile file(name);
    if (plan(plant, *MakeCsvSink(file, {})) || !file.Close())
      state.SkipWithError("the table failed");
  }
  state.SetLabel(state.range(0) != 0 ? "dated" : "undated");
  std::filesystem::remove(name);
}

void RepairCsvTable(benchmark::State& state) { WriteTableOf(state, true, RepairTables); }

void CalendarCsvTable(benchmark::State& state) {
  WriteTableOf(state, false,
               [](PlantData& plant, TableSink& sink) { return CalendarTables(plant, sink); });
}

}  // namespace

BENCHMARK(RepairCsvTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CalendarCsvTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
