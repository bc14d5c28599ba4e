// Where the files of a plan go, as the command line decides: the plan's own
// file, and beside it the files of further tables for formats that hold one
// table a file (each named by the table's FileSuffix).
#pragma once

#include <string>
#include <string_view>

#include "report/block_destination.h"

class PlanOutputs {
 public:
  virtual ~PlanOutputs() = default;

  // The blocks of the file with `suffix`; none where the plan goes to one
  // stream only and such a file has no place. The plan's own file ("")
  // always has one.
  virtual BlockDestination* Destination(std::string_view suffix) = 0;
  // The name (code page 866) of that file, for the write failure texts;
  // empty where it has no place.
  virtual std::string FileName(std::string_view suffix) = 0;
  // For a writer that makes the file itself by name (a library that writes
  // whole files): the name (code page 866) of a file of its own, carried
  // into the destination once the plan is complete; empty where it has no
  // place or could not be made.
  virtual std::string OwnFile(std::string_view suffix) = 0;
};
