// What the calculations would refuse in a plant, found before either runs:
// every product whose batches cannot be counted, a daily fund of 0, every
// apparatus whose repair intervals or stage the repair schedule refuses,
// each with the line of the data file that holds it. The calculations stop
// at the first of these; this lists them all.
#pragma once

#include <vector>

#include "failure/failure.h"
#include "plant/plant_data.h"

enum class PlanChecks {
  RepairSchedule,  // the products and the apparatus
  CalendarPlan,    // the products and the daily fund
  Both,            // and, for the chart, a plant of no products
};

struct PlantProblem {
  int Line = 0;
  Fault What;
};

// In the order of the lines of the data file, every problem of an apparatus.
// A daily fund of 0 is a problem of the calendar plan wherever there is a
// batch, of the repair schedule only where the calculation stops at it (it
// divides by the fund only at an event, which a run without a report tells).
std::vector<PlantProblem> PlantProblems(const PlantData& plant, PlanChecks checks);
