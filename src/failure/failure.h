// What went wrong in an operation of the core: what failed and on which
// item (a file name, a product's or an apparatus's name, code page 866).
// The core returns it; the screen and the command line word it
// (messages/failure_texts.h).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

enum class FaultKind : std::uint8_t {
  OpenFile,                  // a file could not be opened or read; Item: its name
  WriteFile,                 // a file could not be created, written or closed; Item: its name
  FileNotFound,              // Item: the file's name
  DataFileHeading,           // the counts or the daily fund of a data file
  DataFileProduct,           // a product line of a data file; Item: the product's name
  DataFileApparatus,         // an apparatus line of a data file; Item: the apparatus's name
  ZeroBatchSize,             // Item: the product's name
  TooManyBatches,            // more than 32767 batches; Item: the product's name
  ZeroDailyFund,             //
  ZeroRepairPeriod,          // Item: the apparatus's name
  ZeroRepairCycle,           // Item: the apparatus's name
  CycleNotMultipleOfPeriod,  // Item: the apparatus's name
  ZeroStageUnits,            // Item: the apparatus's name
  NoProducts,                // a plan of no products
};

struct Fault {
  FaultKind Kind;
  std::string Item;     // empty where the kind names none
  int SystemError = 0;  // of a file fault, the system's error number when it gave one
  // What failed and on which item; the system's reason only words it.
  bool operator==(const Fault& other) const { return Kind == other.Kind && Item == other.Item; }
};

// "ZeroBatchSize \"P1\"" and the like (the item as UTF-8), for the test
// framework's messages.
void PrintTo(const Fault& fault, std::ostream* out);

// Nothing when the operation succeeded.
using Failure = std::optional<Fault>;
