/*
 * Reaches the fields of a record by number, so that code can walk them in order, and fits text to
 * a fixed width.
 */
#include "plant/plant_data.h"

#include <cassert>

Real& ProductRecord::Field(int k) {
  assert(k >= 1 && k <= kFieldCount);
  Real* const fields[] = {&CycleTime, &FirstBatchEnd, &WashTime, &OutputVolume, &BatchSize};
  return *fields[k - 1];
}

// Borrows the non-const form through the cast; it only reads, and returns a copy.
Real ProductRecord::Field(int k) const { return const_cast<ProductRecord&>(*this).Field(k); }

Real& ApparatusRecord::Field(int k) {
  assert(k >= 1 && k <= kFieldCount);
  // Field 9 is WorkTime[1], field 20 WorkTime[12].
  if (k > 8) return WorkTime[k - 8];
  Real* const fields[] = {&ParallelFlag, &ParallelMode,    &StageUnits,   &BatchNumber,
                          &RunHours,     &ServiceInterval, &RepairPeriod, &RepairCycle};
  return *fields[k - 1];
}

Real ApparatusRecord::Field(int k) const { return const_cast<ApparatusRecord&>(*this).Field(k); }

std::string PadToWidth(std::string_view text, int width) {
  std::string padded(text.substr(0, static_cast<std::size_t>(width)));
  padded.resize(static_cast<std::size_t>(width), ' ');
  return padded;
}
