/*
 * Finds a record's field by its number, counted from 1, through the tables of plant_fields.h, and
 * fits names to a fixed width.
 */
#include "plant/plant_data.h"

#include <cassert>

#include "plant/plant_fields.h"

Real& ProductRecord::Field(int k) {
  assert(k >= 1 && k <= kFieldCount);
  return this->*kProductFields[k - 1].Member;
}

Real ProductRecord::Field(int k) const { return const_cast<ProductRecord&>(*this).Field(k); }

Real& ApparatusRecord::Field(int k) {
  assert(k >= 1 && k <= kFieldCount);
  // Field 9 is WorkTime[1] and field 20 is WorkTime[12]; WorkTime counts from 1 itself, so no
  // further 1 is taken off.
  if (k > kScalarFields) return WorkTime[k - kScalarFields];
  return this->*kApparatusScalars[k - 1].Member;
}

Real ApparatusRecord::Field(int k) const { return const_cast<ApparatusRecord&>(*this).Field(k); }

std::string PadToWidth(std::string_view text, int width) {
  std::string padded(text.substr(0, static_cast<std::size_t>(width)));
  padded.resize(static_cast<std::size_t>(width), ' ');
  return padded;
}
