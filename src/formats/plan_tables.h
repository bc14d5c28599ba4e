// The tables of the two plans, described once for every table format: the
// repair schedule's events and, once the plan is complete, the running hours
// after it; the calendar plan's batches. A plant with a calendar gets the
// dated tables, each time of a row also as a local date and time; a plant
// whose repairs take time, the duration of each event, each apparatus's
// downtime and the wait of each batch. A column
// more is a line in its table's column list (plan_tables.cpp) and its value
// in the same place.
#pragma once

#include "failure/failure.h"
#include "formats/table.h"
#include "formats/table_sink.h"
#include "plant/plant_data.h"

// Runs the repair calculation into `sink` (advancing the running hours as
// the calculation does); the calculation's failure, else the sink's.
Failure RepairTables(PlantData& plant, TableSink& sink);
// Runs the calendar plan into `sink`.
Failure CalendarTables(const PlantData& plant, TableSink& sink);
