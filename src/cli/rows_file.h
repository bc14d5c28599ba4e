// A table for scripts being written: the bytes as given, into the output of
// the command, with the write failure texts once a write has failed, so that
// the calculation writing it stops there.
#pragma once

#include <string_view>

#include "cli/output_file.h"
#include "failure/failure.h"

// Writes the rows of a plan into a table of type `Table` in `output` and
// ends the table: the failure of the plan, else that of the writing. The
// command line shows no progress; an end signal stops the plan.
template <typename Table, typename Plant, typename Plan>
Failure WriteTable(Plant& plant, OutputFile& output, Plan plan) {
  Table table(output, plant);
  StopOnEndSignal progress;
  const Failure failure = plan(plant, table, &progress);
  const Failure ended = table.Close();
  return failure ? failure : ended;
}

class RowsFile {
 public:
  explicit RowsFile(OutputFile& output) : output_(output) {}
  virtual ~RowsFile() = default;
  RowsFile(const RowsFile&) = delete;
  RowsFile& operator=(const RowsFile&) = delete;

  void Write(std::string_view bytes) { output_.Write(bytes); }
  // Nothing while every write has succeeded.
  Failure WriteFailure() const { return output_.WriteFailure(); }
  // Ends the table (finishing the output is the command's); the write
  // failure texts when anything failed.
  virtual Failure Close() { return WriteFailure(); }

 private:
  OutputFile& output_;
};
