// Repairs that take time: the waits of a small plant worked by hand, edge
// case by edge case, and properties of the waits of random plants.
#include "schedule/repair_waits.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>
#include <vector>

#include "schedule/repair_schedule.h"

namespace {

// Two products: P1 releases its 3 batches at 10, 20 and 30 h and washes 5 h,
// P2 starts at 35 and releases at 45 and 55. Apparatus 1 and 3 work on every
// batch (4 h and 2 h), apparatus 2 is unit 1 of a stage of 2 in rotation (6
// h): batches 1 and 3 of P1, batch 1 of P2.
PlantData SmallPlant() {
  PlantData plant;
  plant.ProductCount = 2;
  plant.ApparatusCount = 3;
  plant.DailyFund = 24;
  plant.Products[1] = {
      .CycleTime = 10, .FirstBatchEnd = 10, .WashTime = 5, .OutputVolume = 2, .BatchSize = 1};
  plant.Products[2] = {
      .CycleTime = 10, .FirstBatchEnd = 10, .WashTime = 0, .OutputVolume = 1, .BatchSize = 1};
  const Real workTimes[] = {4, 6, 2};
  for (int j = 1; j <= 3; ++j) {
    plant.Apparatus[j].RepairPeriod = 1000;
    plant.Apparatus[j].RepairCycle = 2000;
    plant.Apparatus[j].WorkTime[1] = plant.Apparatus[j].WorkTime[2] = workTimes[j - 1];
  }
  plant.Apparatus[2].ParallelFlag = 1;
  plant.Apparatus[2].ParallelMode = 1;
  plant.Apparatus[2].StageUnits = 2;
  plant.Apparatus[2].BatchNumber = 1;
  return plant;
}

constexpr RepairEvent TO = RepairEvent::Service, TP = RepairEvent::CurrentRepair,
                      KP = RepairEvent::CapitalRepair;

TEST(RepairWaitsTest, TheSmallPlantByHand) {
  struct Case {
    const char* What;
    std::vector<std::pair<int, Real>> Durations;  // apparatus, hours of each event
    std::vector<TimedEvent> Events;
    std::vector<Real> Delays;  // P1 batches 1..3, P2 batches 1..2
  };
  const Case cases[] = {
      // Ends at 19, the next batch's work starts at 20 - 4.
      {"every batch", {{1, 9}}, {{1, 1, 1, TO}}, {0, 3, 3, 3, 3}},
      {"ends when needed", {{1, 6}}, {{1, 1, 1, TO}}, {0, 0, 0, 0, 0}},
      // Its next batch in turn is batch 3: needed at 30 - 6.
      {"rotation", {{2, 30}}, {{2, 1, 1, TP}}, {0, 0, 16, 16, 16}},
      // The capital repair takes no time of its own but includes the current one.
      {"a larger repair includes the smaller", {{2, 30}}, {{2, 1, 1, KP}}, {0, 0, 16, 16, 16}},
      // Apparatus 1 waits 3 h at batch 2; the unit's repair, from 10 to 40,
      // still ends 16 h after its start of work on batch 3 on the time line.
      {"a rotation beside an every batch",
       {{1, 9}, {2, 30}},
       {{2, 1, 1, TP}, {1, 1, 1, TO}},
       {0, 3, 16, 16, 16}},
      // The turn restarts with P2: its batch 1, needed at 45 - 6.
      {"rotation into the next product", {{2, 30}}, {{2, 1, 3, TP}}, {0, 0, 0, 21, 21}},
      // From 30 to 50; the wash and P2's first batch leave until 45 - 4.
      {"the wash absorbs a part", {{1, 20}}, {{1, 1, 3, TO}}, {0, 0, 0, 9, 9}},
      // Excesses of 3 and 2 at one batch delay by 3, not 5.
      {"two at one batch", {{1, 9}, {3, 10}}, {{1, 1, 1, TO}, {3, 1, 1, TO}}, {0, 3, 3, 3, 3}},
      {"the smaller first", {{1, 5}, {3, 10}}, {{1, 1, 1, TO}, {3, 1, 1, TO}}, {0, 2, 2, 2, 2}},
      // Apparatus 3's service ends at 14, inside the wait for apparatus 1.
      {"inside another's wait", {{1, 9}, {3, 4}}, {{3, 1, 1, TO}, {1, 1, 1, TO}}, {0, 3, 3, 3, 3}},
      // A later repair sees the batches already moved: from 23 to 32, needed at 30 + 3 - 4.
      {"after a wait", {{1, 9}}, {{1, 1, 1, TO}, {1, 1, 2, TO}}, {0, 3, 6, 6, 6}},
      // Working 12 h of a 10 h cycle, it is late for its next batch by 2 h
      // with no repair at all: the plan is taken as given, and the repair
      // delays by its own length at most.
      {"never more than its length", {{3, 1}}, {{3, 1, 1, TO}}, {0, 1, 1, 1, 1}},
      {"after the last batch", {{1, 50}}, {{1, 2, 2, TO}}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PlantData plant = SmallPlant();
    if (std::string_view(c.What) == "never more than its length")
      plant.Apparatus[3].WorkTime[1] = 12;
    for (const auto& [apparatus, hours] : c.Durations)
      plant.Durations[apparatus] = {.Service = hours, .CurrentRepair = hours};
    const RepairWaits waits(plant, c.Events);
    std::vector<Real> delays;
    for (int batch = 1; batch <= 3; ++batch) delays.push_back(waits.DelayOf(1, batch));
    for (int batch = 1; batch <= 2; ++batch) delays.push_back(waits.DelayOf(2, batch));
    EXPECT_EQ(delays, c.Delays);
    EXPECT_EQ(waits.TotalWait(), c.Delays.back());
    EXPECT_EQ(waits.AnyWait(), c.Delays.back() > 0);
  }
  PlantData plant = SmallPlant();
  plant.Durations[1] = {.Service = 9};
  plant.Durations[3] = {.Service = 10};
  const RepairWaits waits(plant, {{1, 1, 1, TO}, {3, 1, 1, TO}, {1, 1, 2, TP}});
  EXPECT_EQ(waits.Downtime(1), 18) << "the current repair includes the service";
  EXPECT_EQ(waits.Downtime(3), 10);
  EXPECT_EQ(waits.WaitAt(1, 2), 3);
  // The current repair, 9 h by its service, from 23 to 32; needed at 30 + 3 - 4.
  EXPECT_EQ(waits.WaitAt(1, 3), 3);
}

// Random plants of every-batch and rotation apparatus with random durations.
TEST(RepairWaitsTest, PropertiesOfRandomPlants) {
  std::mt19937 random(7);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  for (int round = 0; round < 200; ++round) {
    PlantData plant;
    plant.ProductCount = static_cast<std::int16_t>(1 + random() % 3);
    plant.ApparatusCount = static_cast<std::int16_t>(1 + random() % 4);
    plant.DailyFund = 24;
    for (int i = 1; i <= plant.ProductCount; ++i) {
      plant.Products[i] = {.CycleTime = uniform(1, 10),
                           .FirstBatchEnd = uniform(1, 20),
                           .WashTime = uniform(0, 10),
                           .OutputVolume = uniform(1, 30),
                           .BatchSize = 1};
    }
    for (int j = 1; j <= plant.ApparatusCount; ++j) {
      ApparatusRecord& record = plant.Apparatus[j];
      record.ServiceInterval = uniform(5, 30);
      record.RepairPeriod = record.ServiceInterval * 2;
      record.RepairCycle = record.RepairPeriod * 3;
      if (random() % 2 == 0) {
        record.ParallelFlag = 1;
        record.ParallelMode = 1;
        record.StageUnits = 2;
        record.BatchNumber = static_cast<Real>(1 + random() % 2);
      }
      for (int i = 1; i <= plant.ProductCount; ++i) record.WorkTime[i] = uniform(0, 8);
      plant.Durations[j] = {uniform(0, 5), uniform(0, 15), uniform(0, 40)};
    }
    const RepairWaits waits = PlanRepairWaits(plant);
    Real before = 0, sumOfDurations = 0;
    for (int i = 1; i <= plant.ProductCount; ++i) {
      const int batches = static_cast<int>(plant.Products[i].OutputVolume) + 1;
      for (int batch = 1; batch <= batches; ++batch) {
        EXPECT_GE(waits.DelayOf(i, batch), before) << "no batch moves earlier";
        before = waits.DelayOf(i, batch);
      }
    }
    for (int j = 1; j <= plant.ApparatusCount; ++j) sumOfDurations += waits.Downtime(j);
    EXPECT_LE(waits.TotalWait(), sumOfDurations + 1e-9);
    EXPECT_NEAR(waits.TotalWait(), before, 1e-6) << "the last batch waited all of it";

    PlantData longer = plant;
    for (int j = 1; j <= plant.ApparatusCount; ++j) {
      RepairDurations& of = longer.Durations[j];
      of = {of.Service * 2, of.CurrentRepair * 2, of.CapitalRepair * 2};
    }
    EXPECT_GE(PlanRepairWaits(longer).TotalWait(), waits.TotalWait() - 1e-9)
        << "longer repairs never shorten the plan";
  }
}

}  // namespace
