// The largest plant the tables hold: 10 products of 32767 batches and 53
// apparatus, for the benchmarks of the reports and of their viewing.
#pragma once

#include <string>

#include "plant/plant_data.h"

inline constexpr int kBatches = 32767;

// Every apparatus works on every batch for 1 h. With `eventEveryBatch` a
// maintenance service falls due at each batch (interval 1 h, no repair ever);
// otherwise every threshold lies far beyond the hours the plan adds.
inline PlantData LargestPlant(bool eventEveryBatch) {
  PlantData plant;
  plant.ProductCount = kMaxProducts;
  plant.ApparatusCount = kMaxApparatus;
  plant.DailyFund = 24;
  for (int i = 1; i <= kMaxProducts; ++i) {
    plant.ProductNames[i] = PadToWidth("Product " + std::to_string(i), kProductNameWidth);
    plant.Products[i] = {.CycleTime = 1.5,
                         .FirstBatchEnd = 2,
                         .WashTime = 3,
                         .OutputVolume = kBatches - 1,
                         .BatchSize = 1};
  }
  for (int j = 1; j <= kMaxApparatus; ++j) {
    plant.ApparatusNames[j] = PadToWidth("A-" + std::to_string(j), kApparatusNameWidth);
    ApparatusRecord& apparatus = plant.Apparatus[j];
    apparatus.ServiceInterval = eventEveryBatch ? 1 : 1e9;
    apparatus.RepairPeriod = 1e10;
    apparatus.RepairCycle = 2e10;
    for (int i = 1; i <= kMaxProducts; ++i) apparatus.WorkTime[i] = 1;
  }
  return plant;
}
