// How many hours of the time line one column of the chart window shows:
// an hour, a shift of 8 hours, a working day (the daily fund) or a week of
// seven working days. "+" and "-" step through them.
#pragma once

#include <string>

#include "numbers/real.h"

enum class ChartScale { Hour, Shift, Day, Week };

Real HoursPerColumn(ChartScale scale, Real dailyFund);
// The scale's name as the window's last row shows it, code page 866.
std::string ScaleName(ChartScale scale);
// One step finer ("+") or coarser ("-"), staying at the ends.
ChartScale FinerScale(ChartScale scale);
ChartScale CoarserScale(ChartScale scale);
