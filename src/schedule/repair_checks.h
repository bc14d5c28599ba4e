// The checks that the repair calculation makes on an apparatus, shared with
// whoever wants to know beforehand what it would refuse: the repair
// intervals that it divides by and counts in, and the number of units on the
// stage of an apparatus that takes the batches in turn.
#pragma once

#include <string>
#include <vector>

#include "failure/failure.h"
#include "plant/plant_data.h"

// How an apparatus takes part in the batches, from its stage arrangement.
enum class WorkMode {
  EveryBatch,  // alone on its stage, or the units of the stage work synchronously
  Rotation,    // the units of the stage take the batches in turn
  None,        // any other combination of the flags: no hours, no events
};

WorkMode WorkModeOf(const ApparatusRecord& apparatus);

// Made for every product, before the apparatus's batches are counted: the
// first of RepairIntervalFaults.
Failure CheckRepairIntervals(const ApparatusRecord& apparatus, const std::string& apparatusName);

// Every fault of the repair intervals, in the order they are looked at: an
// inter-repair period of 0, a cycle of 0, and (with neither) a cycle that is
// no whole multiple of the period.
std::vector<Fault> RepairIntervalFaults(const ApparatusRecord& apparatus,
                                        const std::string& apparatusName);

// Made at each batch of a rotation apparatus, before its hours are added.
Failure CheckStageUnits(const ApparatusRecord& apparatus, const std::string& apparatusName);
