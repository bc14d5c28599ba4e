// The calendar plan of loading and release of the product batches: every
// batch of every product on the batch time line, loaded FirstBatchEnd hours
// before its release.
#pragma once

#include <string_view>

#include "calendar/calendar_rows.h"
#include "plant/failure.h"
#include "plant/plant_data.h"

// Lays out every batch, handing the rows to `rows`. Stops at a product whose
// batches cannot be counted, at a DailyFund of 0 or when `rows` says it must.
Failure PlanCalendar(const PlantData& plant, CalendarRows& rows);

// Writes the report under `fileName`. Stops at a product whose batches
// cannot be counted, at a DailyFund of 0 or at a failed write, with the
// report closed where it stands.
Failure CalendarPlan(const PlantData& plant, std::string_view fileName);
