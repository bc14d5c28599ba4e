// What the schedule and the calendar commands share: read the data file,
// refuse it with every problem the calculation would meet, make the plan in
// the chosen format into a scratch file, and only when all of it succeeded
// put it where it was asked for (-o, "-" for standard output, by default the
// data file's name with the report's extension).
#pragma once

#include <optional>
#include <string_view>

#include "changes/file_stamp.h"
#include "cli/arguments.h"
#include "cli/file_name.h"
#include "cli/plant_checks.h"
#include "failure/failure.h"
#include "plant/plant_data.h"

enum class OutputFormat { Text, Utf8, Csv, Json, Ics };

struct PlanCommand {
  std::string_view ReportExtension;  // of the report the screen writes: ".rez", ".re"
  PlanChecks Checks;
  bool TakesIcs;  // the plan as an iCalendar file (--format ics)
  // Makes the plan in `format` under the file name (code page 866); text
  // and utf8 both get the report's own bytes. `plantName` is the data
  // file's base name (UTF-8).
  Failure (*WritePlan)(PlantData& plant, OutputFormat format, std::string_view fileName,
                       std::string_view plantName);
  // What follows a plan that reached its destination; nullptr for nothing.
  // `readStamp`: the data file's stamp taken before it was read.
  int (*AfterPlan)(const Arguments& arguments, PlantData& plant, const FileName& plantFile,
                   const std::optional<FileStamp>& readStamp);
};

int RunPlanCommand(const PlanCommand& command, const Arguments& arguments);
