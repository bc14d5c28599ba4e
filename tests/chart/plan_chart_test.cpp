// The chart's model against the reports of the same plant: every bar is a
// row of the calendar plan, every mark the strongest row of the repair
// report on its apparatus and day; the plant data stay as they were; a plan
// that stops gives the calculation's own texts.
#include "chart/plan_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calendar/calendar_plan.h"
#include "numbers/number_text.h"
#include "plant/data_file.h"
#include "schedule/repair_schedule.h"
#include "support/report_lines.h"
#include "support/temporary_folder.h"
#include "text/cp866.h"

namespace {

// A failed read is only recorded, with the path, because a function that returns a value cannot
// use ASSERT; the caller still gets the plant and goes on.
PlantData Loaded(const std::string& path) {
  PlantData plant;
  EXPECT_EQ(ReadDataFile(plant, path), std::nullopt) << path;
  return plant;
}

// Only trailing blanks go. For a text of blanks alone the search gives npos, npos + 1 wraps to 0,
// and the whole text is erased.
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The order matters: the tests below take entry 0 to be the sample plant.
const std::vector<std::string> kPlants = {
    std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat",
    BATCHPLAN_FIXTURES "/app/calendar_sample.dat",
};

TEST(PlanChart, BarsAreTheRowsOfTheCalendarPlan) {
  for (const std::string& path : kPlants) {
    SCOPED_TRACE(path);
    const PlantData plant = Loaded(path);
    TemporaryFolder folder;
    ASSERT_EQ(CalendarPlan(plant, folder.File("plan.re")), std::nullopt);
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : ReportLines(folder.File("plan.re"))) {
      // A table row is told by its six items; a rule of dashes may split into six as well, so it
      // is dropped by its text.
      if (ReportRowItems(line).size() == 6 && line.find("----") == std::string::npos) {
        rows.push_back(ReportRowItems(line));
      }
    }
    rows.erase(rows.begin());  // the column titles

    PlanChart chart;
    ASSERT_EQ(BuildPlanChart(plant, chart), std::nullopt);
    // Runs on across the products, so the report must list its batches in the chart's order:
    // product by product, and by batch within each.
    std::size_t row = 0;
    for (const ChartProduct& product : chart.Products) {
      for (const ChartBatch& batch : product.Batches) {
        ASSERT_LT(row, rows.size());
        const std::vector<std::string>& items = rows[row++];
        // Items are compared as the report prints them, so the chart's numbers are formatted alike
        // first. The item at index 3 is not compared.
        EXPECT_EQ(items[0], product.Name);
        EXPECT_EQ(items[1], IntegerText(batch.Batch, 0));
        EXPECT_EQ(items[2], FixedText(batch.LoadTime, 0, 2));
        EXPECT_EQ(items[4], FixedText(batch.ReleaseTime, 0, 2));
        EXPECT_EQ(items[5], FixedText(chart.InDays(batch.ReleaseTime), 0, 1));
        EXPECT_LE(batch.ReleaseTime, chart.EndTime);
      }
    }
    // The check inside the loop catches a bar without a row; this one catches a row without a bar.
    EXPECT_EQ(row, rows.size());
  }
}

TEST(PlanChart, MarksAreTheStrongestRepairRowsOfTheirDay) {
  for (const std::string& path : kPlants) {
    SCOPED_TRACE(path);
    const PlantData plant = Loaded(path);
    TemporaryFolder folder;
    // The schedule gets its own copy to work on, so the chart below is built from the plant as it
    // was loaded.
    PlantData calculated = plant;
    SavedRunHours saved;
    ASSERT_EQ(ComputeRepairSchedule(calculated, folder.File("plan.rez"), saved), std::nullopt);
    struct Row {
      std::string Apparatus, Code, Release, Day;
    };
    std::vector<Row> rows;
    for (const std::string& line : ReportLines(folder.File("plan.rez"))) {
      const std::vector<std::string> items = ReportRowItems(line);
      // The title row has seven items too and is told by its third.
      if (items.size() == 7 && items[2] != Cp866("N п/т")) {
        rows.push_back({items[0], Trimmed(items[4]), items[5], items[6]});
      }
    }

    if (path == kPlants[0]) {
      EXPECT_GT(rows.size(), 5u);
    }
    PlanChart chart;
    ASSERT_EQ(BuildPlanChart(plant, chart), std::nullopt);
    std::size_t marked = 0;
    for (const ChartApparatus& apparatus : chart.Apparatus) {
      for (const ChartMark& mark : apparatus.Marks) {
        // The rows of that apparatus on that day: the mark is one of them,
        // none stronger, as many as it counts.
        int count = 0;
        bool found = false;
        for (const Row& row : rows) {
          // Days compare by their whole part: releases on days 4.0 and 4.4 belong to one mark.
          if (row.Apparatus != apparatus.Name ||
              std::floor(std::stod(row.Day)) != std::floor(mark.ReleaseDay)) {
            continue;
          }
          ++count;
          // One and the same row must match both the code and the release time; a match stays
          // found while the later rows are counted.
          found = found || (row.Code == RepairEventCode(mark.Event) &&
                            row.Release == FixedText(mark.ReleaseTime, 0, 2));
          // The position in the string serves as the rank: TO is at 0, TP at 2, KP at 4. A row's
          // code that is not in it gives npos, which exceeds them all and fails.
          EXPECT_LE(std::string("TOTPKP").find(row.Code),
                    std::string("TOTPKP").find(RepairEventCode(mark.Event)));
        }
        EXPECT_TRUE(found) << RepairEventCode(mark.Event) << " at " << mark.ReleaseTime;
        EXPECT_EQ(mark.Count, count);
        marked += static_cast<std::size_t>(mark.Count);
      }
    }
    // With the counts right for each mark, an equal total means no row's day went without a mark
    // and none was counted under two.
    EXPECT_EQ(marked, rows.size());
    // The chart's calculation ran on a copy.
    for (int j = 1; j <= plant.ApparatusCount; ++j) {
      EXPECT_EQ(Loaded(path).Apparatus[j].RunHours, plant.Apparatus[j].RunHours);
    }
  }
}

TEST(PlanChart, APlanThatStopsGivesTheCalculationsTexts) {
  const PlantData sample = Loaded(kPlants[0]);
  const struct {
    const char* what;
    void (*change)(PlantData&);
  } cases[] = {
      {"a repair period of 0", [](PlantData& p) { p.Apparatus[2].RepairPeriod = 0; }},
      {"a cycle that is no multiple", [](PlantData& p) { p.Apparatus[1].RepairCycle = 7; }},
      {"a batch size of 0", [](PlantData& p) { p.Products[2].BatchSize = 0; }},
      {"a daily fund of 0", [](PlantData& p) { p.DailyFund = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlantData plant = sample;
    c.change(plant);
    PlantData calculated = plant;
    SavedRunHours saved;
    TemporaryFolder folder;
    // The expected failure comes from the calculation itself, so the test holds no copy of its
    // texts.
    const Failure expected = ComputeRepairSchedule(calculated, folder.File("plan.rez"), saved);
    // Without this, two runs that both succeed would compare equal and the case would prove
    // nothing.
    ASSERT_NE(expected, std::nullopt);
    PlanChart chart;
    EXPECT_EQ(BuildPlanChart(plant, chart), expected);
  }
  // A plan without products is compared with a fixed fault instead of the calculation's result.
  PlantData empty = sample;
  empty.ProductCount = 0;
  PlanChart chart;
  EXPECT_EQ(BuildPlanChart(empty, chart), (Fault{FaultKind::NoProducts, ""}));
}

}  // namespace
