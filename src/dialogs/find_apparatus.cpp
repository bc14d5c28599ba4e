/*
 * Finds an apparatus number by scanning the names from 1 up; both lookups share the scan and
 * differ only in the comparison they pass in.
 */
#include "dialogs/find_apparatus.h"

#include "text/folded_text.h"

namespace {

// The last apparatus whose stored name `matches`, or 0.
template <typename Matches>
int LastApparatus(const PlantData& plant, Matches matches) {
  int found = 0;
  // No early exit: a name held by apparatus 2 and 5 gives 5.
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (matches(plant.ApparatusNames[apparatus])) found = apparatus;
  }
  return found;
}

}  // namespace

int FindApparatus(const PlantData& plant, const std::string& key) {
  return LastApparatus(plant, [&key](const std::string& name) { return name == key; });
}

int FindApparatusAnyCase(const PlantData& plant, const std::string& key) {
  const std::string wanted = FoldedCp866(key);
  return LastApparatus(plant,
                       [&wanted](const std::string& name) { return FoldedCp866(name) == wanted; });
}
