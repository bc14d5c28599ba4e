// The running hours of every apparatus as they were before the last repair
// calculation, indexed by the apparatus's number. The application holds one
// for the whole run and passes it to each calculation, which fills entries
// 1..ApparatusCount; the running-hours question then keeps the calculated
// hours or puts these back.
#pragma once

#include "numbers/real.h"
#include "plant/one_based_array.h"
#include "plant/plant_data.h"

using SavedRunHours = OneBasedArray<Real, kApparatusRecords>;

// Copies RunHours of apparatus 1..ApparatusCount into `saved`.
void SaveRunHours(const PlantData& plant, SavedRunHours& saved);

// The answer N: RunHours of apparatus 1..ApparatusCount := `saved`.
void RestoreRunHours(PlantData& plant, const SavedRunHours& saved);

// Whether RunHours of apparatus 1..ApparatusCount are `saved`.
bool HasRunHours(const PlantData& plant, const SavedRunHours& saved);
