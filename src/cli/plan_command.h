// What the schedule and the calendar commands share: read the data file,
// refuse it with every problem the calculation would meet, make the plan in
// the chosen format (formats/output_formats.h) into scratch files, and only
// when all of it succeeded put it where it was asked for (-o, "-" for
// standard output, by default the data file's name with the report's
// extension and the format's).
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
