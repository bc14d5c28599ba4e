// The schedule of planned preventive repairs: the products are made one after
// another on the batch time line; every batch adds its working time to the
// running hours of the apparatus that process it, and each maintenance
// service, current repair or capital repair whose threshold the running hours
// reach becomes a row of the report.
#pragma once

#include <string_view>

#include "failure/failure.h"
#include "plant/plant_data.h"
#include "plant/saved_run_hours.h"
#include "progress/plan_progress.h"
#include "schedule/repair_rows.h"

// Runs the calculation, handing its rows to `rows`, and advances RunHours of
// the apparatus; tells `progress`, when given, how far it has got. Stops at
// the first apparatus or product that fails its checks, when `rows` says it
// must, or (with no failure) when `progress` asks it to, with the running
// hours changed so far left changed; PlanComplete follows only a complete
// plan.
Failure PlanRepairs(PlantData& plant, RepairRows& rows, PlanProgress* progress = nullptr);

// Writes the report under `fileName` and advances RunHours of the apparatus;
// first copies RunHours into `savedRunHours` for the running-hours question
// that follows. Stops at the first apparatus or product that fails its
// checks or at a failed write, with the report closed where it stands and
// the running hours changed so far left changed. When the report cannot be
// created, no running hours change. When `progress` asks it to stop, also
// while the report goes to the disk, everything stays as it was: the file
// of that name and the running hours (no failure).
Failure ComputeRepairSchedule(PlantData& plant, std::string_view fileName,
                              SavedRunHours& savedRunHours, PlanProgress* progress = nullptr);
