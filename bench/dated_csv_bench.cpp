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

#include "calendar/calendar_plan.h"
#include "cli/calendar_csv.h"
#include "cli/output_file.h"
#include "cli/repair_csv.h"
#include "cli/rows_file.h"
#include "dates/civil_date.h"
#include "largest_plant.h"
#include "schedule/repair_schedule.h"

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

template <typename Table, typename Plan>
void WriteTableOf(benchmark::State& state, bool eventEveryBatch, Plan plan) {
  const std::string name = TableName();
  for (auto _ : state) {
    PlantData plant = Plant(eventEveryBatch, state.range(0) != 0);
    OutputFile output(*NameOnCommandLine(name));
    if (WriteTable<Table>(plant, output, plan) || output.Finish())
      state.SkipWithError("the table failed");
  }
  state.SetLabel(state.range(0) != 0 ? "dated" : "undated");
  std::filesystem::remove(name);
}

void RepairCsvTable(benchmark::State& state) {
  WriteTableOf<RepairCsv>(state, true, [](PlantData& plant, RepairRows& rows, PlanProgress* p) {
    return PlanRepairs(plant, rows, p);
  });
}

void CalendarCsvTable(benchmark::State& state) {
  WriteTableOf<CalendarCsv>(state, false,
                            [](PlantData& plant, CalendarRows& rows, PlanProgress* p) {
                              return PlanCalendar(plant, rows, p);
                            });
}

}  // namespace

BENCHMARK(RepairCsvTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CalendarCsvTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
