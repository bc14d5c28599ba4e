// A table for scripts being written: the bytes as given, into a text file of
// the program, with the write failure texts once a write has failed, so that
// the calculation writing it stops there.
#pragma once

#include <string>
#include <string_view>

#include "failure/failure.h"
#include "files/text_file.h"

// Writes the rows of a plan into a table of type `Table` under `fileName`
// and closes it: the failure of the plan, else that of the writing. The
// command line shows no progress.
template <typename Table, typename Plant, typename Plan>
Failure WriteTable(Plant& plant, std::string_view fileName, Plan plan) {
  Table table(fileName, plant);
  const Failure failure = plan(plant, table, nullptr);
  const Failure closed = table.Close();
  return failure ? failure : closed;
}

class RowsFile {
 public:
  explicit RowsFile(std::string_view fileName);
  virtual ~RowsFile() = default;

  void Write(std::string_view bytes) { file_.Write(bytes); }
  // Nothing while every write has succeeded.
  Failure WriteFailure() const;
  // Closes the file; the write failure texts when anything failed.
  virtual Failure Close();

 private:
  std::string fileName_;
  TextFileWriter file_;
};
