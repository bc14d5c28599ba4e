// The calendar plan of loading and release of the product batches: every
// batch of every product on the batch time line, loaded FirstBatchEnd hours
// before its release.
#pragma once

#include <string_view>

#include "calendar/calendar_rows.h"
#include "failure/failure.h"
#include "plant/plant_data.h"
#include "progress/plan_progress.h"

// Lays out every batch, handing the rows to `rows` and telling `progress`,
// when given, how far it has got. Stops at a product whose batches cannot be
// counted, at a DailyFund of 0, when `rows` says it must or (with no
// failure) when `progress` asks it to.
Failure PlanCalendar(const PlantData& plant, CalendarRows& rows, PlanProgress* progress = nullptr);

// Writes the report under `fileName`. Stops at a product whose batches
// cannot be counted, at a DailyFund of 0 or at a failed write, with the
// report closed where it stands. When `progress` asks it to stop, also
// while the report goes to the disk, the report is dropped and the file of
// that name stays as it was (no failure).
Failure CalendarPlan(const PlantData& plant, std::string_view fileName,
                     PlanProgress* progress = nullptr);
