// What the schedule and the calendar commands share: read the data file,
// refuse it with every problem the calculation would meet, and make the
// plan in the chosen format straight into its destination (-o, "-" for
// standard output, by default the data file's name with the report's
// extension, or standard output for a plant read from a stream): a file
// is made aside and takes its name only once the plan is complete.
#pragma once

#include <optional>
#include <string_view>

#include "changes/file_stamp.h"
#include "cli/arguments.h"
#include "cli/end_signals.h"
#include "cli/file_name.h"
#include "cli/output_file.h"
#include "cli/plant_checks.h"
#include "cli/utf8_lines.h"
#include "failure/failure.h"
#include "plant/plant_data.h"

enum class OutputFormat { Text, Utf8, Csv, Json, Ics };

struct PlanCommand {
  std::string_view ReportExtension;  // of the report the screen writes: ".rez", ".re"
  PlanChecks Checks;
  bool TakesIcs;  // the plan as an iCalendar file (--format ics)
  // Makes the plan in `format` into `output`; text and utf8 both get the
  // report's own bytes. `plantName` is the data file's base name (UTF-8).
  Failure (*WritePlan)(PlantData& plant, OutputFormat format, OutputFile& output,
                       std::string_view plantName);
  // What follows a plan that reached its destination; nullptr for nothing.
  // `readStamp`: the data file's stamp taken before it was read.
  int (*AfterPlan)(const Arguments& arguments, PlantData& plant, const FileName& plantFile,
                   const std::optional<FileStamp>& readStamp);
};

int RunPlanCommand(const PlanCommand& command, const Arguments& arguments);

// The screen's report of type `Report` made by `plan` into `output`, in
// UTF-8 lines for `utf8`: the failure of the plan, else that of the writing.
template <typename Report, typename Plant, typename Plan>
Failure WriteReport(Plant& plant, OutputFile& output, bool utf8, Plan plan) {
  Utf8Lines converted(output);
  BlockDestination& destination = utf8 ? static_cast<BlockDestination&>(converted) : output;
  Failure failure;
  {
    Report report(output.Name(), plant, &destination);
    StopOnEndSignal progress;
    failure = plan(plant, report, &progress);
    if (Failure closed = report.Close(); !failure) failure = closed;
  }
  if (utf8) converted.End();
  return failure ? failure : output.WriteFailure();
}
