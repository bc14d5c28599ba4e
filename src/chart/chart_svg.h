// The plan chart as standalone SVG documents (no scripts, no external
// references): the title, the day axis with its gridlines, a row per product
// with its batch bars, a row per apparatus with its event marks, and a
// legend; texts in UTF-8. The same chart always gives the same bytes.
#pragma once

#include <string>
#include <vector>

#include "chart/plan_chart.h"

// One document for the whole plan when `daysPerPage` is 0, its width
// following the plan's length; otherwise one document per `daysPerPage`
// working days, each of the proportions of an A4 landscape page.
std::vector<std::string> ChartSvgPages(const PlanChart& chart, int daysPerPage);
