// A table for scripts being written: the bytes as given, into a destination
// of the plan's files, with the write failure texts once a write has
// failed, so that the calculation writing it stops there.
#pragma once

#include <string>
#include <string_view>

#include "failure/failure.h"
#include "report/block_destination.h"

class RowsFile {
 public:
  // Its write failures are named `fileName` (code page 866).
  RowsFile(BlockDestination& destination, std::string_view fileName)
      : destination_(destination), fileName_(fileName) {}
  virtual ~RowsFile() = default;
  RowsFile(const RowsFile&) = delete;
  RowsFile& operator=(const RowsFile&) = delete;

  void Write(std::string_view bytes) {
    if (!failed_) failed_ = !destination_.WriteBlock(bytes);
  }
  // Nothing while every write has succeeded.
  Failure WriteFailure() const {
    if (!failed_) return std::nullopt;
    return Fault{FaultKind::WriteFile, fileName_};
  }
  // Ends the table (putting the file in place is the command's); the
  // write failure texts when anything failed.
  virtual Failure Close() { return WriteFailure(); }

 private:
  BlockDestination& destination_;
  std::string fileName_;
  bool failed_ = false;
};
