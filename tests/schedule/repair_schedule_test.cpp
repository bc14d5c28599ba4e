/*
 * Runs the repair calculation on small plants and compares what it leaves behind: the report's
 * lines, the running hours in the plant, the saved hours and the returned fault. A plan goes
 * product by product, within it apparatus by apparatus, and for each of those batch by batch, so a
 * stop leaves the rows and hours of everything before it. ComputeRepairSchedule changes the hours
 * in the plant it is given and keeps the earlier ones in SavedRunHours, from which RestoreRunHours
 * puts them back. The last tests drive PlanRepairs and RepairReport directly, or fix the reports
 * by fingerprint.
 */
#include "schedule/repair_schedule.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "plant/plant_data.h"
#include "plant/saved_run_hours.h"
#include "report/block_destination.h"
#include "schedule/repair_report.h"
#include "support/file_size_limit.h"
#include "support/report_lines.h"
#include "support/report_plants.h"
#include "text/cp866.h"

namespace {

const std::string kSample = BATCHPLAN_FIXTURES "/schedule/worked_example.rez";

// The five heading lines, as the sample report holds them.
std::vector<std::string> Heading() {
  const std::vector<std::string> sample = ReportLines(kSample);
  // The sample must hold at least five lines, or the range would run past its end.
  return {sample.begin(), sample.begin() + 5};
}

// The line that opens each product in the report; a product refused by its own checks does not get
// one.
const std::string kDashes(78, '-');

// Products and apparatus are numbered from 1. The name is padded as the report's columns expect,
// since the report itself does not pad; the counts in the plant are left to the caller.
void SetProduct(PlantData& plant, int i, std::string_view name, ProductRecord record) {
  plant.ProductNames[i] = PadToWidth(name, kProductNameWidth);
  plant.Products[i] = record;
}

void SetApparatus(PlantData& plant, int j, std::string_view name, ApparatusRecord record) {
  plant.ApparatusNames[j] = PadToWidth(name, kApparatusNameWidth);
  plant.Apparatus[j] = record;
}

// Two products and three apparatus whose report is the sample file; changing a number here means
// changing the sample and the hours expected below.
PlantData WorkedExample() {
  PlantData plant;
  plant.ProductCount = 2;
  plant.ApparatusCount = 3;
  plant.DailyFund = 20;
  // The number of batches is the volume over the batch size, plus the first batch: 45 / 5 + 1 = 10
  // for A, and 20 / 10 + 1 = 3 for B.
  SetProduct(
      plant, 1, "A",
      {.CycleTime = 10, .FirstBatchEnd = 30, .WashTime = 5, .OutputVolume = 45, .BatchSize = 5});
  SetProduct(
      plant, 2, "B",
      {.CycleTime = 8, .FirstBatchEnd = 21, .WashTime = 4, .OutputVolume = 20, .BatchSize = 10});
  SetApparatus(plant, 1, "R1",
               {.RunHours = 90, .ServiceInterval = 50, .RepairPeriod = 150, .RepairCycle = 300});
  // Two units that take turns at the batches of one stage. Their service interval stays 0, so they
  // get repairs only.
  const ApparatusRecord rotation = {.ParallelFlag = 1,
                                    .ParallelMode = 1,
                                    .StageUnits = 2,
                                    .BatchNumber = 1,
                                    .RepairPeriod = 40,
                                    .RepairCycle = 120};
  SetApparatus(plant, 2, "F1", rotation);
  SetApparatus(plant, 3, "F2", rotation);
  // F2 takes the even batches, F1 the odd ones.
  plant.Apparatus[3].BatchNumber = 2;
  plant.Apparatus[3].RunHours = 30;
  // Work times are indexed by product: 20 hours for a batch of A, 15 for a batch of B.
  plant.Apparatus[1].WorkTime[1] = 20;
  plant.Apparatus[1].WorkTime[2] = 15;
  for (int j : {2, 3}) {
    plant.Apparatus[j].WorkTime[1] = 12;
    plant.Apparatus[j].WorkTime[2] = 9;
  }
  return plant;
}

// The result counts from 0, the plant from 1: element 0 is apparatus 1.
std::vector<Real> RunHours(const PlantData& plant) {
  std::vector<Real> hours;
  for (int j = 1; j <= plant.ApparatusCount; ++j) hours.push_back(plant.Apparatus[j].RunHours);
  return hours;
}

// Only blanks are cut. A text of blanks alone gives an empty string, and past that check the
// second search must find something.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The event rows of a report as "product batch hours code", e.g. "P1 3 30.00 TO".
std::vector<std::string> EventRows(const std::string& path) {
  const std::vector<std::string> lines = ReportLines(path);
  std::vector<std::string> rows;
  // Starts below the heading so that its column titles cannot be taken for an event.
  for (std::size_t i = Heading().size(); i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::vector<std::string> items;
    for (std::size_t start = 0;;) {
      const std::size_t bar = line.find(" | ", start);
      // At the last column `bar` is npos; the length is then larger than what is left, and substr
      // takes the rest of the line.
      items.push_back(Trimmed(std::string_view(line).substr(start, bar - start)));
      if (bar == std::string::npos) break;
      start = bar + 3;
    }
    // Only event rows have seven columns; dash lines have one and the closing table two. Column 0,
    // the apparatus, is left out because the callers plan a single one.
    if (items.size() == 7)
      rows.push_back(items[1] + " " + items[2] + " " + items[3] + " " + items[4]);
  }
  return rows;
}

class RepairScheduleTest : public testing::Test {
 protected:
  // Declared before report_, whose initializer already asks it for a path.
  TemporaryFolder folder_;
  const std::string report_ = folder_.File("plan.rez");
  SavedRunHours saved_;
};

TEST_F(RepairScheduleTest, WorkedExampleGivesTheSampleReport) {
  PlantData plant = WorkedExample();
  EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), std::nullopt);
  EXPECT_EQ(ReadBytes(report_), ReadBytes(kSample));
  // R1 has 90 + 10 * 20 = 290 hours after A and 305 at the first batch of B; that passes its cycle
  // of 300, the capital repair sets it to 0, and two more batches of 15 leave 30. F1 works 5
  // batches of A and 2 of B: 5 * 12 + 2 * 9 = 78. F2 works 5 and 1: 30 + 60 + 9 = 99.
  EXPECT_EQ(RunHours(plant), (std::vector<Real>{30, 78, 99}));
  EXPECT_EQ(saved_[1], 90);
  EXPECT_EQ(saved_[2], 0);
  EXPECT_EQ(saved_[3], 30);

  // The answer N after the capital repair of R1 puts back every apparatus's hours.
  RestoreRunHours(plant, saved_);
  EXPECT_EQ(RunHours(plant), (std::vector<Real>{90, 0, 30}));

  // A second calculation replaces the report and saves the hours anew.
  plant.Apparatus[1].RunHours = 0;
  // Without its first 90 hours R1 ends at 245 and never reaches the capital repair, so the report
  // has to differ.
  EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), std::nullopt);
  EXPECT_NE(ReadBytes(report_), ReadBytes(kSample));
  EXPECT_EQ(saved_[1], 0);
}

// One apparatus, products P1 (and P2) of `Batches` batches each, 10 h apart.
TEST_F(RepairScheduleTest, EventsOfOneApparatus) {
  // The repair period of 1000 is beyond the hours these cases reach, so only services show.
  const ApparatusRecord services = {
      .ServiceInterval = 10, .RepairPeriod = 1000, .RepairCycle = 2000};
  const ApparatusRecord repairs = {.RepairPeriod = 10, .RepairCycle = 20};
  // With an interval of 10, a period of 20 and a cycle of 40, batches of 10 hours give TO at 10,
  // TP at 20, TO at 30 and KP at 40: where several are due at the same hours, only the largest
  // gets a row. KP sets the hours to 0, so batch 5 prints 10.00 again.
  const struct {
    const char* What;
    ApparatusRecord Apparatus;
    Real WorkTime;
    int Batches;
    int Products;
    // A batch gives one row at most. At 25 hours both 10 and 20 are passed: batch 1 prints one,
    // batch 2 the other, now at 50 hours. What is still waiting when the product ends is dropped,
    // and the next product counts on from the hours reached.
    std::vector<std::string> Rows;
    Real FinalRunHours;
  } cases[] = {
      {"thresholds reached exactly",
       services,
       10,
       3,
       1,
       {"P1 1 10.00 TO", "P1 2 20.00 TO", "P1 3 30.00 TO"},
       30},
      {"one event per batch, the thresholds left at a product's end dropped",
       services,
       25,
       2,
       2,
       {"P1 1 25.00 TO", "P1 2 50.00 TO", "P2 1 75.00 TO", "P2 2 100.00 TO"},
       100},
      {"service, current repair, capital repair with its reset",
       {.ServiceInterval = 10, .RepairPeriod = 20, .RepairCycle = 40},
       10,
       5,
       1,
       {"P1 1 10.00 TO", "P1 2 20.00 TP", "P1 3 30.00 TO", "P1 4 40.00 KP", "P1 5 10.00 TO"},
       10},
      {"without a service interval only repairs",
       {.RepairPeriod = 20, .RepairCycle = 60},
       10,
       6,
       1,
       {"P1 2 20.00 TP", "P1 4 40.00 TP", "P1 6 60.00 KP"},
       0},
      {"a capital repair left at the product's end does not happen",
       repairs,
       25,
       1,
       2,
       {"P1 1 25.00 TP", "P2 1 50.00 TP"},
       50},
      {"whole-number tests allow for decimal fractions",
       {.RepairPeriod = 0.1, .RepairCycle = 0.3},
       0.1,
       3,
       1,
       {"P1 1 0.10 TP", "P1 2 0.20 TP", "P1 3 0.30 KP"},
       0},
      {"synchronous units work on every batch",
       {.ParallelFlag = 1,
        .ParallelMode = 2,
        .ServiceInterval = 10,
        .RepairPeriod = 1000,
        .RepairCycle = 2000},
       10,
       2,
       1,
       {"P1 1 10.00 TO", "P1 2 20.00 TO"},
       20},
      {"a rotation unit takes every third batch",
       {.ParallelFlag = 1,
        .ParallelMode = 1,
        .StageUnits = 3,
        .BatchNumber = 2,
        .RepairPeriod = 10,
        .RepairCycle = 1000},
       10,
       6,
       1,
       {"P1 2 10.00 TP", "P1 5 20.00 TP"},
       20},
      {"a rotation unit is checked at the batches of the other units too",
       {.ParallelFlag = 1,
        .ParallelMode = 1,
        .StageUnits = 2,
        .BatchNumber = 1,
        .RepairPeriod = 10,
        .RepairCycle = 1000},
       25,
       3,
       1,
       {"P1 1 25.00 TP", "P1 2 25.00 TP", "P1 3 50.00 TP"},
       50},
      {"a rotation unit outside its stage never gets hours",
       {.ParallelFlag = 1,
        .ParallelMode = 1,
        .StageUnits = 2,
        .BatchNumber = 3,
        .RepairPeriod = 10,
        .RepairCycle = 20},
       10,
       4,
       1,
       {},
       0},
      {"a rotation unit numbered 0 never gets hours",
       {.ParallelFlag = 1,
        .ParallelMode = 1,
        .StageUnits = 2,
        .RepairPeriod = 10,
        .RepairCycle = 20},
       10,
       4,
       1,
       {},
       0},
      {"a running-hours quotient of a whole and a half where the tolerance reaches it counts "
       "away from zero",
       {.RunHours = 5e8 + 0.5, .ServiceInterval = 1, .RepairPeriod = 1e10, .RepairCycle = 1e10},
       0.5,
       3,
       1,
       {"P1 3 500000002.00 TO"},
       5e8 + 2},
      {"flags of no known arrangement take no part",
       {.ParallelFlag = 1, .RunHours = 5, .RepairPeriod = 10, .RepairCycle = 20},
       10,
       4,
       1,
       {},
       5},
  };
  // A rotation unit of a stage of 3 with number 2 works on batches 2 and 5 of 6. With 2 units,
  // number 1 and 25 hours a batch, the threshold of 20 left over from batch 1 gets its row at
  // batch 2, though the other unit works there and the hours stay 25.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    PlantData plant;
    plant.DailyFund = 24;
    plant.ProductCount = static_cast<std::int16_t>(c.Products);
    plant.ApparatusCount = 1;
    // A volume of Batches - 1 at batch size 1 gives Batches batches, as the first one is added to
    // the quotient.
    for (int i = 1; i <= c.Products; ++i) {
      SetProduct(plant, i, std::string("P").append(std::to_string(i)),
                 {.CycleTime = 10,
                  .FirstBatchEnd = 10,
                  .OutputVolume = Real(c.Batches - 1),
                  .BatchSize = 1});
    }
    SetApparatus(plant, 1, "X", c.Apparatus);
    for (int i = 1; i <= c.Products; ++i) plant.Apparatus[1].WorkTime[i] = c.WorkTime;
    EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), std::nullopt);
    // In the case near 5e8, the quotient 500000000.5 counts as 500000001, so that service is taken
    // as done: batch 1 reaches 500000001 without a row, and the next service falls at 500000002,
    // in batch 3.
    EXPECT_EQ(EventRows(report_), c.Rows);
    // Compared with a tolerance because sums of 0.1 are not exact; for the same reason 0.3 / 0.1
    // falls just short of 3 and must still pass as a whole multiple.
    EXPECT_DOUBLE_EQ(plant.Apparatus[1].RunHours, c.FinalRunHours);
  }
}

// Two products of two batches; A1 gets a service at batch 1 of each product,
// A2 (interval 5) at both batches; A3 is there to be given a fault.
PlantData ThreeApparatus() {
  PlantData plant;
  plant.DailyFund = 20;
  plant.ProductCount = 2;
  plant.ApparatusCount = 3;
  for (int i : {1, 2}) {
    SetProduct(plant, i, std::string("P").append(std::to_string(i)),
               {.CycleTime = 10, .FirstBatchEnd = 10, .OutputVolume = 1, .BatchSize = 1});
  }
  for (int j : {1, 2, 3}) {
    SetApparatus(plant, j, "A" + std::to_string(j),
                 {.RunHours = 5, .ServiceInterval = 10, .RepairPeriod = 1000, .RepairCycle = 2000});
    // From 5 hours, A1 reaches 10, 15, 20 and 25 over the four batches; its interval of 10 is met
    // at the first and third.
    plant.Apparatus[j].WorkTime[1] = plant.Apparatus[j].WorkTime[2] = 5;
  }
  plant.Apparatus[2].ServiceInterval = 5;
  return plant;
}

// Builds an event row of product P1 with code TO; the hours, time and day come as text so that the
// expected rounding is spelled out by the caller.
std::string ApparatusRow(const char* name, int batch, const char* hours, const char* time,
                         const char* day) {
  char row[100];
  std::snprintf(row, sizeof row, "   %-10s | %-15s | %5d | %8s |  TO  | %8s | %6s", name, "P1",
                batch, hours, time, day);
  return row;
}

TEST_F(RepairScheduleTest, AFailingApparatusStopsAtTheFirstProduct) {
  const struct {
    const char* What;
    ApparatusRecord Record;
    FaultKind Kind;
  } cases[] = {
      {"no repair period",
       {.ServiceInterval = 10, .RepairCycle = 2000},
       FaultKind::ZeroRepairPeriod},
      {"no repair cycle",
       {.ServiceInterval = 10, .RepairPeriod = 1000},
       FaultKind::ZeroRepairCycle},
      {"cycle not a whole multiple",
       {.RepairPeriod = 300, .RepairCycle = 1000},
       FaultKind::CycleNotMultipleOfPeriod},
      {"rotation without units",
       {.ParallelFlag = 1,
        .ParallelMode = 1,
        .BatchNumber = 1,
        .RepairPeriod = 10,
        .RepairCycle = 20},
       FaultKind::ZeroStageUnits},
  };
  // Batch 1 ends at 10 hours and batch 2 at 20; with a daily fund of 20 these are days 0.5 and
  // 1.0. There is no row of A3 and no closing table.
  const std::vector<std::string> expected =
      Concat(Heading(), {kDashes, ApparatusRow("A1", 1, "10.00", "10.00", "0.5"),
                         ApparatusRow("A2", 1, "10.00", "10.00", "0.5"),
                         ApparatusRow("A2", 2, "15.00", "20.00", "1.0")});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    PlantData plant = ThreeApparatus();
    plant.Apparatus[3] = c.Record;
    // A value of its own, to show that the faulty apparatus is refused before any batch adds to
    // its hours.
    plant.Apparatus[3].RunHours = 7;
    plant.Apparatus[3].WorkTime[1] = 5;
    const PlantData before = plant;
    // The fault carries the name as stored, with its padding.
    EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), (Fault{c.Kind, "A3        "}));
    EXPECT_EQ(ReportLines(report_), expected);
    EXPECT_EQ(RunHours(plant), (std::vector<Real>{15, 15, 7}));
    RestoreRunHours(plant, saved_);
    // With the hours put back the whole plant is as before: nothing else in it was touched by the
    // calculation.
    EXPECT_EQ(plant, before);
  }
}

TEST_F(RepairScheduleTest, ProductAndFundFailures) {
  const std::vector<std::string> firstProduct =
      Concat(Heading(), {kDashes, ApparatusRow("A1", 1, "10.00", "10.00", "0.5"),
                         ApparatusRow("A2", 1, "10.00", "10.00", "0.5"),
                         ApparatusRow("A2", 2, "15.00", "20.00", "1.0"),
                         ApparatusRow("A3", 1, "10.00", "10.00", "0.5")});
  // Each change hits a different point. A zero batch size stops before the dash line; a volume of
  // 32767 makes 32768 batches and stops P2 after all of P1; a zero fund is noticed only when an
  // event needs its day, by which time A1 has already gained its 5 hours.
  const struct {
    const char* What;
    void (*Change)(PlantData&);
    Fault Failure;
    std::vector<std::string> Lines;
    std::vector<Real> Hours;
  } cases[] = {
      {"no batch size, refused before the product's dash line",
       [](PlantData& p) { p.Products[1].BatchSize = 0; },
       Fault{FaultKind::ZeroBatchSize, "P1             "},
       Heading(),
       {5, 5, 5}},
      {"more than 32767 batches at the second product",
       [](PlantData& p) { p.Products[2].OutputVolume = 32767; },
       Fault{FaultKind::TooManyBatches, "P2             "},
       firstProduct,
       {15, 15, 15}},
      {"no daily fund, refused at the first event",
       [](PlantData& p) { p.DailyFund = 0; },
       Fault{FaultKind::ZeroDailyFund, ""},
       Concat(Heading(), {kDashes}),
       {10, 5, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    PlantData plant = ThreeApparatus();
    c.Change(plant);
    EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), c.Failure);
    EXPECT_EQ(ReportLines(report_), c.Lines);
    EXPECT_EQ(RunHours(plant), c.Hours);
  }
}

TEST_F(RepairScheduleTest, EmptyPlans) {
  const std::vector<std::string> closingTitle = {
      "",
      "",
      Cp866("    НАРАБОТКА АППАРАТОВ ПОСЛЕ ВЫПОЛНЕНИЯ ПЛАНА ВЫПУСКА ПРОДУКЦИИ"),
      "",
      Cp866("   НАЗ. АПП.  | НАРАБОТКА"),
      std::string(25, '-')};

  // No products: no apparatus is tested, its hours stay.
  PlantData plant = ThreeApparatus();
  plant.ProductCount = 0;
  // This would be a fault in any plan with a product; apparatus are checked only while a product
  // is planned, so here it passes.
  plant.Apparatus[3].RepairPeriod = 0;
  EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), std::nullopt);
  EXPECT_EQ(ReportLines(report_), Concat(Concat(Heading(), closingTitle),
                                         {"   A1         |     5.00", "   A2         |     5.00",
                                          "   A3         |     5.00"}));

  // No apparatus: one dash line per product and a closing table without rows.
  plant = ThreeApparatus();
  plant.ApparatusCount = 0;
  EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), std::nullopt);
  EXPECT_EQ(ReportLines(report_), Concat(Concat(Heading(), {kDashes, kDashes}), closingTitle));
}

TEST_F(RepairScheduleTest, ShortNamesAndLongTimesShiftTheirRows) {
  PlantData plant;
  plant.DailyFund = 24;
  plant.ProductCount = 1;
  plant.ApparatusCount = 1;
  // Set directly, without padding, and the apparatus has no name at all.
  plant.ProductNames[1] = "P";
  plant.Products[1] = {
      .CycleTime = 10, .FirstBatchEnd = 123456.5, .OutputVolume = 0, .BatchSize = 1};
  plant.Apparatus[1] = {.ServiceInterval = 10, .RepairPeriod = 1000, .RepairCycle = 2000};
  plant.Apparatus[1].WorkTime[1] = 10;
  EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), std::nullopt);
  const std::vector<std::string> lines = ReportLines(report_);
  // Five heading lines, one dash line, one event, six lines of closing title and one row of the
  // closing table.
  ASSERT_EQ(lines.size(), 14u);
  // A time wider than its column pushes the rest to the right instead of being cut; 123456.5 / 24
  // is day 5144.0.
  EXPECT_EQ(lines[6], "    | P |     1 |    10.00 |  TO  | 123456.50 | 5144.0");
  EXPECT_EQ(lines[13], "    |    10.00");
}

TEST_F(RepairScheduleTest, AReportThatCannotBeCreatedChangesNoHours) {
  PlantData plant = WorkedExample();
  const PlantData before = plant;
  saved_[1] = 1234;  // left from an earlier calculation
  const std::string name = folder_.File("missing/plan.rez");
  EXPECT_EQ(ComputeRepairSchedule(plant, name, saved_), (Fault{FaultKind::WriteFile, name}));
  EXPECT_EQ(plant, before);
  // The hours must have been saved even though the report failed: with the old 1234 still there,
  // this would change R1.
  RestoreRunHours(plant, saved_);
  EXPECT_EQ(plant, before);
}

// The threads of this process.
int ThreadCount() {
  // Linux keeps one entry here for each thread. Walking the iterator uses it up, so each count
  // opens the folder anew.
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

// A full disk: the error box's texts, and the previous report stays whole
// under its name with nothing beside it; no thread is left running.
TEST_F(RepairScheduleTest, AFailedWriteIsReportedAndKeepsThePreviousReport) {
  // Counted before the first calculation, so that a writer thread left behind by a failure raises
  // the number at the end.
  const int threads = ThreadCount();
  const Fault failure{FaultKind::WriteFile, report_};
  const std::string previous = "previous report\r\n";
  WriteBytes(report_, previous);

  // A small report fails when it is closed, after the whole plan.
  PlantData plant = WorkedExample();
  {
    // The inner block ends the limit before the checks that follow.
    FileSizeLimit fullDisk(100);
    EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), failure);
  }
  // The same hours as after a successful run: the failure came too late to stop the plan.
  EXPECT_EQ(RunHours(plant), (std::vector<Real>{30, 78, 99}));

  // A long one stops within a few write blocks of the first write that
  // fails, the first block's or one in the middle of the file that the
  // writer thread writes: the rows of A1 alone (one at each of 30001
  // batches, 2.3 MB) are far more than the blocks that take turns hold, so
  // A2 never starts.
  for (const rlim_t limit : {rlim_t{100}, rlim_t{300000}}) {
    SCOPED_TRACE(limit);
    // Built anew each time, because a failed calculation leaves its hours in the plant.
    plant = ThreeApparatus();
    plant.ProductCount = 1;
    // An interval equal to the work time gives A1 an event at every batch.
    plant.Apparatus[1].ServiceInterval = 5;
    plant.Products[1].OutputVolume = 30000;
    {
      FileSizeLimit fullDisk(limit);
      EXPECT_EQ(ComputeRepairSchedule(plant, report_, saved_), failure);
    }
    EXPECT_LT(plant.Apparatus[1].RunHours, 5 + 30001 * 5);
    // Element 1 is A2 and element 2 is A3, both still at their first 5 hours.
    EXPECT_EQ(RunHours(plant)[1], 5);
    EXPECT_EQ(RunHours(plant)[2], 5);
  }

  EXPECT_EQ(ReadBytes(report_), previous);
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"plan.rez"});
  EXPECT_EQ(ThreadCount(), threads);
}

// Keeps the blocks it takes, and refuses every block after the first
// `accepted`.
class KeptBlocks : public BlockDestination {
 public:
  explicit KeptBlocks(bool mayWait, int accepted = INT_MAX)
      : mayWait_(mayWait), accepted_(accepted) {}
  bool WriteBlock(std::string_view block) override {
    // Counts down: with `accepted` 1 the first block is kept and the second refused.
    if (accepted_-- <= 0) return false;
    Bytes += block;
    return true;
  }
  bool MayWait() const override { return mayWait_; }
  std::string Bytes;

 private:
  bool mayWait_;
  int accepted_;
};

// A report given a destination (the benchmark's way to the rows without
// the disk) hands it the bytes of the file, across many blocks, and creates
// no file; one that refuses a block stops the plan with the file's failure
// texts. Alike whether the blocks go on a thread of their own or, to a
// destination that does not wait (a pipe), on the calculation's.
TEST_F(RepairScheduleTest, AReportGivenADestinationWritesThereTheBytesOfItsFile) {
  PlantData plant = ThreeApparatus();
  plant.ProductCount = 1;
  plant.Apparatus[1].ServiceInterval = 5;
  plant.Products[1].OutputVolume = 30000;
  // The plan changes the hours, so each run gets a copy and `plant` stays the common start.
  PlantData written = plant;
  ASSERT_FALSE(ComputeRepairSchedule(written, report_, saved_));

  const std::string other = folder_.File("other.rez");
  for (const bool mayWait : {true, false}) {
    SCOPED_TRACE(mayWait ? "a thread of its own" : "the calculation's thread");
    KeptBlocks kept(mayWait);
    PlantData given = plant;
    {
      // The report holds a pointer to `kept`, which is declared first and so outlives it.
      RepairReport report(other, given, &kept);
      EXPECT_FALSE(PlanRepairs(given, report));
      // Must come before the bytes are compared: the last block may still be held back until the
      // report is closed.
      EXPECT_FALSE(report.Close());
    }
    EXPECT_EQ(kept.Bytes, ReadBytes(report_));
    EXPECT_EQ(given, written);
    EXPECT_EQ(folder_.Entries(), std::set<std::string>{"plan.rez"});

    KeptBlocks refusing(mayWait, 1);
    PlantData refused = plant;
    RepairReport report(other, refused, &refusing);
    const Fault failure{FaultKind::WriteFile, other};
    EXPECT_EQ(PlanRepairs(refused, report), failure);
    // Close gives the failure again, so a caller that looks only there learns of it too.
    EXPECT_EQ(report.Close(), failure);
  }
}

// The reports of the plants of report_plants.h exactly as they were written
// before rows were formatted in place: every event kind, the closing table,
// each stop, rows across many write blocks.
TEST_F(RepairScheduleTest, ReportsOfManyPlantsStayByteForByte) {
  // By plant name: the fingerprint of the report, and whether the calculation returned a fault. A
  // deliberate change to the report's layout means new fingerprints here.
  const std::map<std::string, std::pair<std::string, bool>> expected = {
      {"mixed", {"6441179:7720266758612034113", false}},
      {"extremes", {"443874:5878905643138954448", false}},
      {"product stop", {"1523829:5729924415641507867", true}},
      {"apparatus stop", {"790314:13941135593937976265", true}},
      {"fund stop", {"314:16051444700200300793", true}},
  };
  // Taken by non-const reference because the calculation changes the plant's hours.
  for (ReportPlant& c : ReportPlants()) {
    SCOPED_TRACE(c.Name);
    const bool failed = ComputeRepairSchedule(c.Plant, report_, saved_).has_value();
    // at() throws for a plant without an entry, so one added to ReportPlants needs its line above.
    EXPECT_EQ(std::make_pair(Fingerprint(report_), failed), expected.at(c.Name));
  }
}

}  // namespace
