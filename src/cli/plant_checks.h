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

// In the order of the lines of the data file. The daily fund is checked only
// for the calendar plan: the repair schedule divides by it only at an event.
std::vector<PlantProblem> PlantProblems(const PlantData& plant, PlanChecks checks);
