// The checks that the repair calculation makes on an apparatus, shared with
// whoever wants to know beforehand what it would refuse: the repair
// intervals that it divides by and counts in, and the number of units on the
// stage of an apparatus that takes the batches in turn.
#pragma once

#include <string>

#include "failure/failure.h"
#include "plant/plant_data.h"

// How an apparatus takes part in the batches, from its stage arrangement.
enum class WorkMode {
  EveryBatch,  // alone on its stage, or the units of the stage work synchronously
  Rotation,    // the units of the stage take the batches in turn
  None,        // any other combination of the flags: no hours, no events
};

WorkMode WorkModeOf(const ApparatusRecord& apparatus);

// Made for every product, before the apparatus's batches are counted.
Failure CheckRepairIntervals(const ApparatusRecord& apparatus, const std::string& apparatusName);

// Made at each batch of a rotation apparatus, before its hours are added.
Failure CheckStageUnits(const ApparatusRecord& apparatus, const std::string& apparatusName);
