// Repairs that take time: the waits of a small plant worked by hand, edge
// case by edge case; the waits as the plan counts its events along the
// batches, against those of the calculation's whole list of events; and
// properties of the waits of random plants.
#include "schedule/repair_waits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

#include "plant/batch_time_line.h"
#include "schedule/repair_schedule.h"

namespace {

struct TimedEvent {
  int Apparatus = 0;
  int Product = 0;
  int Batch = 0;
  RepairEvent Event = RepairEvent::Service;
};

// What the rule makes of a list of events: the delay of every batch in plan
// order and each apparatus's downtime.
struct Waits {
  std::vector<Real> Delays;
  std::vector<Real> Downtimes;  // of apparatus 1..ApparatusCount
};

// The events handed to the rule batch by batch along the time line; the
// downtime, the sum of their durations.
Waits WaitsOfEvents(const PlantData& plant, const std::vector<TimedEvent>& events) {
  Waits waits;
  waits.Downtimes.assign(static_cast<std::size_t>(plant.ApparatusCount), 0);
  WaitWalk walk(plant);
  BatchTimeLine timeLine(plant);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    EXPECT_FALSE(timeLine.StartProduct(product));
    Real releaseTime = timeLine.FirstReleaseTime();
    for (int batch = 1; batch <= timeLine.BatchCount(); ++batch) {
      if (batch > 1) releaseTime = timeLine.NextReleaseTime(releaseTime);
      waits.Delays.push_back(walk.Batch(product, batch, releaseTime));
      for (const TimedEvent& event : events) {
        const Real duration = DurationOf(plant.Durations[event.Apparatus], event.Event);
        if (event.Product != product || event.Batch != batch || duration <= 0) continue;
        walk.Event(event.Apparatus, duration);
        waits.Downtimes[static_cast<std::size_t>(event.Apparatus) - 1] += duration;
      }
    }
    timeLine.EndProduct();
  }
  return waits;
}

// The same from the waits of the plan, for the repair report.
Waits WaitsOfThePlan(const PlantData& plant) {
  Waits waits;
  const RepairWaits plan(plant);
  BatchTimeLine timeLine(plant);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    EXPECT_FALSE(timeLine.StartProduct(product));
    for (int batch = 1; batch <= timeLine.BatchCount(); ++batch)
      waits.Delays.push_back(plan.DelayOf(product, batch));
    timeLine.EndProduct();
  }
  EXPECT_EQ(plan.TotalWait(), waits.Delays.empty() ? 0 : waits.Delays.back());
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus)
    waits.Downtimes.push_back(plan.Downtime(apparatus));
  return waits;
}

// Every event the repair calculation reports, on a copy of the plant.
class EventList : public RepairRows {
 public:
  void StartProduct(int /*product*/) override {}
  void StartEventRows(int /*apparatus*/, int /*product*/) override {}
  void EventRow(const RepairEventRow& row) override {
    events.push_back({row.Apparatus, row.Product, row.Batch, row.Event});
  }
  void PlanComplete(const PlantData& /*plant*/) override {}
  Failure Stopped() const override { return std::nullopt; }

  std::vector<TimedEvent> events;
};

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
    EXPECT_EQ(WaitsOfEvents(plant, c.Events).Delays, c.Delays);
  }
  PlantData plant = SmallPlant();
  plant.Durations[1] = {.Service = 9};
  plant.Durations[3] = {.Service = 10};
  const Waits waits = WaitsOfEvents(plant, {{1, 1, 1, TO}, {3, 1, 1, TO}, {1, 1, 2, TP}});
  EXPECT_EQ(waits.Downtimes, (std::vector<Real>{18, 0, 10}))
      << "the current repair includes the service";
  // The current repair, 9 h by its service, from 23 to 32; needed at 30 + 3 - 4.
  EXPECT_EQ(waits.Delays, (std::vector<Real>{0, 3, 6, 6, 6}));
}

// A random plant of every-batch and rotation apparatus with random durations.
PlantData RandomPlant(std::mt19937& random) {
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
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
  return plant;
}

// A plant whose apparatus go through their cycles many times: apparatus 1
// services every 8 h, a current repair every 24 h and a capital one every
// 72 h; apparatus 2, unit 1 of 2 in rotation, has repair periods of 12 h
// and no services; apparatus 3 services every 3 h. Products of 21 and 16
// batches.
PlantData CyclingPlant() {
  PlantData plant = SmallPlant();
  plant.Products[1].OutputVolume = 20;
  plant.Products[2].OutputVolume = 15;
  const Real intervals[][3] = {{8, 24, 72}, {0, 12, 36}, {3, 6, 12}};
  const RepairDurations durations[] = {{2, 5, 9}, {0, 4, 7}, {1, 0, 0}};
  for (int j = 1; j <= 3; ++j) {
    plant.Apparatus[j].ServiceInterval = intervals[j - 1][0];
    plant.Apparatus[j].RepairPeriod = intervals[j - 1][1];
    plant.Apparatus[j].RepairCycle = intervals[j - 1][2];
    plant.Durations[j] = durations[j - 1];
  }
  return plant;
}

// Apparatus `to` (beyond the last) becomes a copy of apparatus `from`.
void CopyApparatus(PlantData& plant, int from, int to) {
  plant.ApparatusCount = static_cast<std::int16_t>(std::max<int>(plant.ApparatusCount, to));
  plant.Apparatus[to] = plant.Apparatus[from];
  plant.Durations[to] = plant.Durations[from];
}

Waits WaitsOfTheWholeList(const PlantData& plant) {
  PlantData working = plant;
  EventList list;
  EXPECT_FALSE(PlanRepairs(working, list));
  return WaitsOfEvents(plant, list.events);
}

// The plan counts the events of the apparatus whose events take time batch
// by batch, once for apparatus alike, without the calculation's list: the
// waits must be those of the whole list to the bit.
TEST(RepairWaitsTest, ThePlanCountsTheEventsOfTheWholeList) {
  struct Case {
    const char* What;
    void (*Change)(PlantData&);
  };
  const Case cases[] = {
      {"services, current and capital repairs", [](PlantData&) {}},
      {"repair periods only", [](PlantData& p) { p.Apparatus[1].ServiceInterval = 0; }},
      // Several thresholds a batch, one event a batch: the events fall behind.
      {"working time above the interval", [](PlantData& p) { p.Apparatus[3].WorkTime[1] = 7; }},
      {"run hours past several thresholds at the start",
       [](PlantData& p) { p.Apparatus[1].RunHours = 50.5; }},
      {"a threshold reached exactly", [](PlantData& p) { p.Apparatus[1].RunHours = 4; }},
      {"fractions that binary sums round",
       [](PlantData& p) {
         p.Apparatus[3].WorkTime[1] = p.Apparatus[3].WorkTime[2] = 0.1;
         p.Apparatus[3].ServiceInterval = 0.3;
         p.Apparatus[3].RepairPeriod = 0.9;
         p.Apparatus[3].RepairCycle = 1.8;
       }},
      {"only the capital repair takes time",
       [](PlantData& p) {
         for (int j = 1; j <= 3; ++j) p.Durations[j] = {.CapitalRepair = 9};
       }},
      {"an apparatus whose events take no time", [](PlantData& p) { p.Durations[3] = {}; }},
      {"alike apparatus",
       [](PlantData& p) {
         CopyApparatus(p, 1, 4);
         CopyApparatus(p, 1, 5);
         CopyApparatus(p, 3, 6);
       }},
      {"alike but for the run hours",
       [](PlantData& p) {
         CopyApparatus(p, 1, 4);
         p.Apparatus[4].RunHours = 36;
       }},
      {"alike but for the durations",
       [](PlantData& p) {
         CopyApparatus(p, 1, 4);
         p.Durations[4].CapitalRepair = 30;
       }},
      {"units of one stage, alike but for their turn",
       [](PlantData& p) {
         CopyApparatus(p, 2, 4);
         p.Apparatus[4].BatchNumber = 2;
         CopyApparatus(p, 2, 5);
       }},
      // Its repair at P1's batch 1 waits for P2's batch 3.
      {"a unit whose turn a product never reaches",
       [](PlantData& p) {
         p.Apparatus[2].StageUnits = 3;
         p.Apparatus[2].BatchNumber = 3;
         p.Apparatus[2].RunHours = 13;
         p.Durations[2] = {0, 60, 60};
         p.Products[1].OutputVolume = 1;
       }},
      // The batches of each product then worked out at its start.
      {"no unit of a rotation", [](PlantData& p) { p.Apparatus[2].ParallelFlag = 0; }},
      {"no unit, and a product of no batches between two",
       [](PlantData& p) {
         p.Apparatus[2].ParallelFlag = 0;
         p.ProductCount = 3;
         p.Products[3] = p.Products[2];
         p.Products[2].OutputVolume = -1;
         for (int j = 1; j <= 3; ++j) p.Apparatus[j].WorkTime[3] = p.Apparatus[j].WorkTime[2];
       }},
      {"a product of no batches between two",
       [](PlantData& p) {
         p.ProductCount = 3;
         p.Products[3] = p.Products[2];
         p.Products[2].OutputVolume = -1;
         for (int j = 1; j <= 3; ++j) p.Apparatus[j].WorkTime[3] = p.Apparatus[j].WorkTime[2];
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PlantData plant = CyclingPlant();
    c.Change(plant);
    const Waits whole = WaitsOfTheWholeList(plant);
    const Waits counted = WaitsOfThePlan(plant);
    EXPECT_GT(whole.Delays.back(), 0) << "the case makes the plan wait";
    EXPECT_EQ(counted.Delays, whole.Delays);
    EXPECT_EQ(counted.Downtimes, whole.Downtimes);
  }
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    PlantData plant = RandomPlant(random);
    if (round % 2 == 0) CopyApparatus(plant, 1, plant.ApparatusCount + 1);
    SCOPED_TRACE(round);
    const Waits whole = WaitsOfTheWholeList(plant);
    const Waits counted = WaitsOfThePlan(plant);
    EXPECT_EQ(counted.Delays, whole.Delays);
    EXPECT_EQ(counted.Downtimes, whole.Downtimes);
  }
}

// When the calculation refuses the plant, nothing waits; the faults of an
// apparatus whose events take no time do not count.
TEST(RepairWaitsTest, NothingWaitsForAPlantTheCalculationRefuses) {
  struct Case {
    const char* What;
    void (*Change)(PlantData&);
  };
  const Case cases[] = {
      {"a repair period of 0", [](PlantData& p) { p.Apparatus[1].RepairPeriod = 0; }},
      {"a rotation of no units", [](PlantData& p) { p.Apparatus[2].StageUnits = 0; }},
      {"a daily fund of 0", [](PlantData& p) { p.DailyFund = 0; }},
      {"a product the time line refuses", [](PlantData& p) { p.Products[2].BatchSize = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PlantData plant = CyclingPlant();
    c.Change(plant);
    const RepairWaits waits(plant);
    EXPECT_FALSE(waits.AnyWait());
    EXPECT_EQ(waits.Downtime(1), 0);
  }
  PlantData plant = CyclingPlant();
  const Waits counted = WaitsOfThePlan(plant);
  CopyApparatus(plant, 3, 4);
  plant.Durations[4] = {};
  plant.Apparatus[4].RepairPeriod = 0;
  const RepairWaits waits(plant);
  for (int product = 1, at = 0; product <= 2; ++product) {
    for (int batch = 1; batch <= static_cast<int>(plant.Products[product].OutputVolume) + 1;
         ++batch, ++at)
      EXPECT_EQ(waits.DelayOf(product, batch), counted.Delays[static_cast<std::size_t>(at)]);
  }
}

// Random plants of every-batch and rotation apparatus with random durations.
TEST(RepairWaitsTest, PropertiesOfRandomPlants) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const PlantData plant = RandomPlant(random);
    const RepairWaits waits(plant);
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
    EXPECT_GE(RepairWaits(longer).TotalWait(), waits.TotalWait() - 1e-9)
        << "longer repairs never shorten the plan";
  }
}

}  // namespace
