// Plants whose reports exercise every row kind, each way a calculation
// stops, numbers of every form (fractions, halves, negative and huge values)
// and rows across many write blocks; and a fingerprint of a file's bytes, so
// that a test can hold the reports of these plants as they were first
// written without holding megabytes of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plant/plant_data.h"
#include "support/temporary_folder.h"

struct ReportPlant {
  const char* Name;
  PlantData Plant;
};

inline std::vector<ReportPlant> ReportPlants() {
  const auto product = [](PlantData& plant, int i, const char* name, ProductRecord record) {
    plant.ProductNames[i] = PadToWidth(name, kProductNameWidth);
    plant.Products[i] = record;
  };
  const auto apparatus = [](PlantData& plant, int j, const char* name, ApparatusRecord record) {
    plant.ApparatusNames[j] = PadToWidth(name, kApparatusNameWidth);
    plant.Apparatus[j] = record;
  };

  // Services, current and capital repairs, a rotation, fractions and halves.
  PlantData mixed;
  mixed.ProductCount = 3;
  mixed.ApparatusCount = 4;
  mixed.DailyFund = 7.5;
  product(mixed, 1, "Alpha",
          {.CycleTime = 0.7,
           .FirstBatchEnd = 2.35,
           .WashTime = 1.15,
           .OutputVolume = 30000,
           .BatchSize = 1});
  product(mixed, 2, "Beta long name",
          {.CycleTime = 1.25,
           .FirstBatchEnd = 0.05,
           .WashTime = 0.5,
           .OutputVolume = 25000.5,
           .BatchSize = 2.5});
  product(mixed, 3, "G",
          {.CycleTime = 0.125,
           .FirstBatchEnd = 12.5,
           .WashTime = 0,
           .OutputVolume = 32000,
           .BatchSize = 1});
  apparatus(mixed, 1, "R1",
            {.RunHours = 3.3, .ServiceInterval = 1.1, .RepairPeriod = 4.4, .RepairCycle = 17.6});
  apparatus(mixed, 2, "Filter long",
            {.ParallelFlag = 1,
             .ParallelMode = 1,
             .StageUnits = 3,
             .BatchNumber = 2,
             .RunHours = 0.5,
             .RepairPeriod = 2.5,
             .RepairCycle = 7.5});
  apparatus(mixed, 3, "S",
            {.ParallelFlag = 1,
             .ParallelMode = 2,
             .ServiceInterval = 0.35,
             .RepairPeriod = 0.7,
             .RepairCycle = 2.1});
  apparatus(mixed, 4, "Idle", {.ParallelFlag = 2, .RepairPeriod = 1, .RepairCycle = 1});
  for (int i = 1; i <= 3; ++i) {
    mixed.Apparatus[1].WorkTime[i] = 0.37 * i;
    mixed.Apparatus[2].WorkTime[i] = 1.25;
    mixed.Apparatus[3].WorkTime[i] = 0.05 * i;
    mixed.Apparatus[4].WorkTime[i] = 5;
  }

  // Hours beyond eight whole digits, negative times, and hours beyond the
  // range of the data file (a product released at 10^300 hours, an
  // apparatus with 10^300 running hours) whose rows run to over 1000 bytes.
  PlantData extremes;
  extremes.ProductCount = 3;
  extremes.ApparatusCount = 3;
  extremes.DailyFund = 0.3;
  product(extremes, 1, "Far",
          {.CycleTime = 123456.789,
           .FirstBatchEnd = 99999999.995,
           .WashTime = 1e9,
           .OutputVolume = 3000,
           .BatchSize = 1});
  product(extremes, 2, "Back",
          {.CycleTime = -0.015,
           .FirstBatchEnd = -2.5,
           .WashTime = -1e10,
           .OutputVolume = 2000,
           .BatchSize = 1});
  apparatus(extremes, 1, "Big",
            {.RunHours = 1e9, .ServiceInterval = 1e6, .RepairPeriod = 1e7, .RepairCycle = 1e8});
  apparatus(extremes, 2, "Neg", {.RunHours = -5, .RepairPeriod = 0.5, .RepairCycle = 1});
  product(extremes, 3, "Huge",
          {.CycleTime = 1e299,
           .FirstBatchEnd = 1e300,
           .WashTime = 0,
           .OutputVolume = 2,
           .BatchSize = 1});
  apparatus(extremes, 3, "Huge", {.RunHours = -1e300, .RepairPeriod = 1, .RepairCycle = 1});
  extremes.Apparatus[1].WorkTime[1] = 4.5e5;
  extremes.Apparatus[1].WorkTime[2] = 2e6;
  extremes.Apparatus[2].WorkTime[1] = 0.25;
  extremes.Apparatus[2].WorkTime[2] = -0.125;

  // The plan stops at product 2, whose batches cannot be counted.
  PlantData productStop = mixed;
  productStop.Products[2].BatchSize = 0;

  // The rotation lacks its units: the plan stops at its first batch, after
  // the rows of R1.
  PlantData apparatusStop = mixed;
  apparatusStop.Apparatus[2].StageUnits = 0;

  // No working day: the first event or batch stops the plan.
  PlantData fundStop = mixed;
  fundStop.DailyFund = 0;

  return {{"mixed", mixed},
          {"extremes", extremes},
          {"product stop", productStop},
          {"apparatus stop", apparatusStop},
          {"fund stop", fundStop}};
}

// The size and a 64-bit FNV-1a hash of a file's bytes, as "size:hash".
inline std::string Fingerprint(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return std::to_string(bytes.size()) + ":" + std::to_string(hash);
}
