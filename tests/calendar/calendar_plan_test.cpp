/*
 * Runs CalendarPlan on small plants and checks both what it returns and the report it leaves in a
 * temporary folder. Sample() builds the plant whose report is stored as a fixture, and most tests
 * change a value or two of it to reach one rule. The report is compared whole, by its first lines,
 * by single rows or by a fingerprint. After a refusal the file is read as well, because the lines
 * written before the stop must still be there.
 */
#include "calendar/calendar_plan.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "plant/plant_data.h"
#include "support/report_lines.h"
#include "support/report_plants.h"
#include "text/cp866.h"

namespace {

const std::string kSample = BATCHPLAN_FIXTURES "/calendar/sample.re";

// The first `count` lines of the sample report; its first five are the heading.
std::vector<std::string> SampleLines(std::size_t count) {
  // The count must not exceed the lines of the sample, since the end of the range is not checked.
  const std::vector<std::string> sample = ReportLines(kSample);
  return {sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Products count from 1. A makes 25 in batches of 10, which takes 3 batches ending at 18, 30 and
// 42; with 6 of washing, B starts at 48.
PlantData Sample() {
  PlantData plant;
  plant.ProductCount = 2;
  plant.DailyFund = 24;
  plant.ProductNames[1] = PadToWidth("A", kProductNameWidth);
  plant.ProductNames[2] = PadToWidth("B", kProductNameWidth);
  plant.Products[1] = {
      .CycleTime = 12, .FirstBatchEnd = 18, .WashTime = 6, .OutputVolume = 25, .BatchSize = 10};
  plant.Products[2] = {
      .CycleTime = 6, .FirstBatchEnd = 12, .WashTime = 3, .OutputVolume = 20, .BatchSize = 5};
  return plant;
}

class CalendarPlanTest : public testing::Test {
 protected:
  TemporaryFolder folder_;
  // Declared after folder_, which its initializer uses.
  const std::string report_ = folder_.File("plan.re");
};

TEST_F(CalendarPlanTest, SampleGivesTheSampleReport) {
  EXPECT_EQ(CalendarPlan(Sample(), report_), std::nullopt);
  EXPECT_EQ(ReadBytes(report_), ReadBytes(kSample));

  PlantData plant = Sample();
  // Without products the heading is all that is written.
  plant.ProductCount = 0;
  EXPECT_EQ(CalendarPlan(plant, report_), std::nullopt);
  EXPECT_EQ(ReportLines(report_), SampleLines(5));
}

// Product A's batch count decides its rows and where product B starts.
TEST_F(CalendarPlanTest, BatchCounts) {
  // B starts at A's first end, plus a cycle for each further batch, plus the washing: 5 batches
  // give 18 + 4 * 12 + 6 = 72. With -8 batches the same sum is 18 - 9 * 12 + 6 = -84.
  const struct {
    Real OutputVolume;
    Real BatchSize;
    std::size_t Rows;
    const char* NextStart;  // the load time of B's first batch
  } cases[] = {
      {20, 5, 5, "72.00"},  // a whole multiple gives one batch more than the quotient
      {25, 10, 3, "48.00"},
      {3, 5, 1, "24.00"},  // less than one batch
      {0, 5, 1, "24.00"},
      {0.3, 0.1, 4, "60.00"},  // whole in decimal, not in base 2
      {1000, 300, 4, "60.00"},
      {-45, 5, 0, "-84.00"},  // -8 batches: no rows, and B's start still moves
      {163830, 5, 32767, "393216.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.OutputVolume);
    PlantData plant = Sample();
    plant.Products[1].OutputVolume = c.OutputVolume;
    plant.Products[1].BatchSize = c.BatchSize;
    EXPECT_EQ(CalendarPlan(plant, report_), std::nullopt);
    const std::vector<std::string> lines = ReportLines(report_);
    // Five heading lines, the dash line before A, A's rows, the dash line before B and B's 5 rows.
    ASSERT_EQ(lines.size(), 5 + 1 + c.Rows + 1 + 5);
    EXPECT_EQ(lines[6 + c.Rows], std::string(64, '-'));
    EXPECT_EQ(ReportRowItems(lines[7 + c.Rows])[2], c.NextStart);
  }
}

TEST_F(CalendarPlanTest, ShortNamesAndLongTimesShiftTheirRows) {
  PlantData plant = Sample();
  plant.ProductNames[1] = "";
  plant.ProductNames[2] = "B";
  // Zero output still gives A one batch, so B starts at 123456.5 + 6 = 123462.5. The last column
  // divides by the daily fund: 123462.5 / 24 is 5144.3 days.
  plant.Products[1].FirstBatchEnd = 123456.5;
  plant.Products[1].OutputVolume = 0;
  EXPECT_EQ(CalendarPlan(plant, report_), std::nullopt);
  const std::vector<std::string> lines = ReportLines(report_);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[6], "    |     1 |     0.00 |    0.0 | 123456.50 | 5144.0");
  EXPECT_EQ(lines[8], "   B |     1 | 123462.50 | 5144.3 | 123474.50 | 5144.8");
}

TEST_F(CalendarPlanTest, RefusedDataStopsTheReportWhereItStands) {
  // The fault carries the name as the plant holds it, so this must match the padding done in
  // Sample().
  const std::string productB = "B              ";
  const struct {
    const char* What;
    void (*Change)(PlantData&);
    Fault Failure;
    // 9 lines are the heading, a dash line and A's three rows; 6 stop right after the first dash
    // line.
    std::size_t Lines;  // of the sample report, which the file then holds
  } cases[] = {
      {"no batch size, before the product's dash line",
       [](PlantData& p) { p.Products[2].BatchSize = 0; },
       {FaultKind::ZeroBatchSize, productB},
       9},
      {"32768 batches",
       [](PlantData& p) { p.Products[2].OutputVolume = 163835; },
       {FaultKind::TooManyBatches, productB},
       9},
      {"a quotient beyond any count",
       [](PlantData& p) {
         // The quotient is about 1e76, so the limit has to be checked before it is turned into an
         // integer.
         p.Products[2].OutputVolume = 1e38;
         p.Products[2].BatchSize = 1e-38;
       },
       {FaultKind::TooManyBatches, productB},
       9},
      {"a negative count beyond 16 bits",
       [](PlantData& p) { p.Products[2].OutputVolume = -1e6; },
       {FaultKind::TooManyBatches, productB},
       9},
      {"no daily fund, at the first batch row",
       [](PlantData& p) { p.DailyFund = 0; },
       {FaultKind::ZeroDailyFund, ""},
       6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    PlantData plant = Sample();
    c.Change(plant);
    EXPECT_EQ(CalendarPlan(plant, report_), c.Failure);
    EXPECT_EQ(ReportLines(report_), SampleLines(c.Lines));
  }
}

TEST_F(CalendarPlanTest, AReportThatCannotBeWrittenIsReported) {
  // The first name fails when the file is opened. /dev/full opens normally and refuses the data,
  // so an error met while writing must be noticed too.
  for (const std::string& name : {folder_.File("missing/plan.re"), std::string("/dev/full")}) {
    EXPECT_EQ(CalendarPlan(Sample(), name), (Fault{FaultKind::WriteFile, name}));
  }
}

// The plans of the plants of report_plants.h exactly as they were written
// before rows were formatted in place, each stop among them.
TEST_F(CalendarPlanTest, PlansOfManyPlantsStayByteForByte) {
  // The fingerprint of the report, and whether the plan was refused. "apparatus stop" has the
  // values of "mixed": what stops other reports there does not touch this one.
  const std::map<std::string, std::pair<std::string, bool>> expected = {
      {"mixed", {"4896600:4476114148832430566", false}},
      {"extremes", {"442510:7800335258589381130", false}},
      {"product stop", {"2040332:4591916646124340839", true}},
      {"apparatus stop", {"4896600:4476114148832430566", false}},
      {"fund stop", {"264:10075833338843690244", true}},
  };
  for (const ReportPlant& c : ReportPlants()) {
    SCOPED_TRACE(c.Name);
    // A statement of its own, because the report must be written before Fingerprint reads it and
    // the order of function arguments is not fixed.
    const bool failed = CalendarPlan(c.Plant, report_).has_value();
    EXPECT_EQ(std::make_pair(Fingerprint(report_), failed), expected.at(c.Name));
  }
}

}  // namespace
