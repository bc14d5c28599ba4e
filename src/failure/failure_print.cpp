// The readable form of a failure, for the test framework's messages.
#include <iterator>
#include <ostream>

#include "failure/failure.h"
#include "text/cp866.h"

namespace {

// Indexed by the numeric value of FaultKind, so the names must stand in the order of the
// enumerators.
constexpr const char* kFaultNames[] = {
    "OpenFile",        "WriteFile",         "FileNotFound",    "DataFileHeading",
    "DataFileProduct", "DataFileApparatus", "ZeroBatchSize",   "TooManyBatches",
    "ZeroDailyFund",   "ZeroRepairPeriod",  "ZeroRepairCycle", "CycleNotMultipleOfPeriod",
    "ZeroStageUnits",  "NoProducts",
};
// Checks the count only: NoProducts is 13, so 14 names are required. It relies on NoProducts
// staying the last kind.
static_assert(std::size(kFaultNames) == static_cast<std::size_t>(FaultKind::NoProducts) + 1,
              "a name for every kind of failure");

}  // namespace

// SystemError is left out, as it is from the comparison of faults.
void PrintTo(const Fault& fault, std::ostream* out) {
  *out << kFaultNames[static_cast<std::size_t>(fault.Kind)];
  if (!fault.Item.empty()) *out << " \"" << Cp866ToUtf8(fault.Item) << '"';
}
