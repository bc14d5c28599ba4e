// The plant's quantities by name, in record order: the one table that the
// data file, the dialogs, the JSON form and the readable form take their
// fields from. The data file's layout holds the fields it has always held
// and no others (data_file.cpp); a quantity added here after them is kept in
// the companion file (companion/companion_json.h).
#pragma once

#include <iterator>

#include "plant/plant_data.h"

// A quantity of a record: its name in the JSON form and the readable form,
// and its member.
template <class Record>
struct RecordField {
  const char* Name;
  Real Record::*Member;
};

inline constexpr RecordField<ProductRecord> kProductFields[] = {
    {"CycleTime", &ProductRecord::CycleTime}, {"FirstBatchEnd", &ProductRecord::FirstBatchEnd},
    {"WashTime", &ProductRecord::WashTime},   {"OutputVolume", &ProductRecord::OutputVolume},
    {"BatchSize", &ProductRecord::BatchSize},
};
static_assert(std::size(kProductFields) == ProductRecord::kFieldCount, "a line for every field");

// The scalars of an apparatus; its working time for each product follows them.
inline constexpr RecordField<ApparatusRecord> kApparatusScalars[] = {
    {"ParallelFlag", &ApparatusRecord::ParallelFlag},
    {"ParallelMode", &ApparatusRecord::ParallelMode},
    {"StageUnits", &ApparatusRecord::StageUnits},
    {"BatchNumber", &ApparatusRecord::BatchNumber},
    {"RunHours", &ApparatusRecord::RunHours},
    {"ServiceInterval", &ApparatusRecord::ServiceInterval},
    {"RepairPeriod", &ApparatusRecord::RepairPeriod},
    {"RepairCycle", &ApparatusRecord::RepairCycle},
};
static_assert(std::size(kApparatusScalars) == ApparatusRecord::kScalarFields,
              "a line for every scalar");
inline constexpr const char* kWorkTimeName = "WorkTime";
