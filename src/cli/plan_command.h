// What the schedule and the calendar commands share: read the data file,
// refuse it with every problem the calculation would meet, and make the
// plan in the chosen format (formats/output_formats.h) straight into its
// files (plan_files.h: -o, "-" for standard output, by default the data
// file's name with the report's extension and the format's, or standard
// output for a plant read from a stream), each made aside and put in place
// only once the whole plan succeeded.
#pragma once

#include <optional>
#include <string_view>

#include "changes/file_stamp.h"
#include "cli/arguments.h"
#include "cli/file_name.h"
#include "cli/plant_checks.h"
#include "failure/failure.h"
#include "formats/output_formats.h"
#include "plant/plant_data.h"

struct PlanCommand {
  std::string_view ReportExtension;  // of the report the screen writes: ".rez", ".re"
  PlanChecks Checks;
  const PlanWriters& Writers;
  // What follows a plan that reached its destination; nullptr for nothing.
  // `readStamp`: the data file's stamp taken before it was read.
  int (*AfterPlan)(const Arguments& arguments, PlantData& plant, const FileName& plantFile,
                   const std::optional<FileStamp>& readStamp);
};

int RunPlanCommand(const PlanCommand& command, const Arguments& arguments);
