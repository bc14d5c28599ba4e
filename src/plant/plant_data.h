// The one in-memory description of the plant: counts, daily fund, names,
// five quantities per product and twenty per apparatus. The application owns
// the single instance and passes it by reference.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "dates/plant_calendar.h"
#include "numbers/real.h"
#include "plant/one_based_array.h"

inline constexpr int kMaxProducts = 10;
inline constexpr int kMaxApparatus = 53;
inline constexpr int kApparatusRecords = 100;
inline constexpr int kWorkTimeSlots = 12;
inline constexpr int kProductNameWidth = 15;
inline constexpr int kApparatusNameWidth = 10;

struct ProductRecord {
  Real CycleTime = 0;      // hours between the releases of two batches
  Real FirstBatchEnd = 0;  // hours from the product's start to its first release
  Real WashTime = 0;       // hours of washing after the product
  Real OutputVolume = 0;   // tonnes
  Real BatchSize = 0;      // tonnes

  // The fields by name: plant/plant_fields.h.
  static constexpr int kFieldCount = 5;
  // Field k (1..kFieldCount) in record order.
  Real& Field(int k);
  Real Field(int k) const;
  bool operator==(const ProductRecord&) const = default;
};

struct ApparatusRecord {
  Real ParallelFlag = 0;     // 0 one apparatus on the stage, 1 several
  Real ParallelMode = 0;     // 1 with a shift, 2 synchronously, 0 alone
  Real StageUnits = 0;       // apparatus on the stage (with a shift)
  Real BatchNumber = 0;      // this apparatus's place in the turn (with a shift)
  Real RunHours = 0;         // running hours so far
  Real ServiceInterval = 0;  // hours between maintenance services, 0 none
  Real RepairPeriod = 0;     // inter-repair period, hours
  Real RepairCycle = 0;      // inter-repair cycle, hours
  OneBasedArray<Real, kWorkTimeSlots> WorkTime{};  // hours per batch of each product

  // The fields by name: plant/plant_fields.h.
  static constexpr int kScalarFields = 8;
  static constexpr int kFieldCount = kScalarFields + kWorkTimeSlots;
  // Field k (1..kFieldCount) in record order: the scalars, then
  // kScalarFields + product for WorkTime[product].
  Real& Field(int k);
  Real Field(int k) const;
  bool operator==(const ApparatusRecord&) const = default;
};

// How long each kind of event takes an apparatus, hours; 0 takes no time.
struct RepairDurations {
  Real Service = 0;        // maintenance service, "TO"
  Real CurrentRepair = 0;  // "TP"
  Real CapitalRepair = 0;  // "KP"
  bool Any() const { return Service != 0 || CurrentRepair != 0 || CapitalRepair != 0; }
  bool operator==(const RepairDurations&) const = default;
};

struct PlantData {
  std::int16_t ApparatusCount = 0;
  std::int16_t ProductCount = 0;
  Real DailyFund = 0;
  OneBasedArray<std::string, kMaxProducts> ProductNames;
  OneBasedArray<std::string, kMaxApparatus> ApparatusNames;
  OneBasedArray<ProductRecord, kMaxProducts> Products;
  OneBasedArray<ApparatusRecord, kApparatusRecords> Apparatus;
  // Kept in the data file's companion file, not in the data file itself;
  // a plant without a calendar has no dates.
  std::optional<PlantCalendar> Calendar;
  // Also kept in the companion file: what each event of an apparatus takes.
  OneBasedArray<RepairDurations, kApparatusRecords> Durations{};

  bool operator==(const PlantData&) const = default;
};

// The records as readable text (names as UTF-8, the used part of the
// tables only), for the test framework's messages and for debugging.
void PrintTo(const ProductRecord& product, std::ostream* out);
void PrintTo(const ApparatusRecord& apparatus, std::ostream* out);
void PrintTo(const PlantData& plant, std::ostream* out);

// The text followed by blanks up to exactly `width` characters; a longer
// text is cut to its first `width` characters.
std::string PadToWidth(std::string_view text, int width);
