/*
 * Gives each scale its hours and its name, and steps between neighbouring scales by their place in
 * the enumeration.
 */
#include "chart_window/chart_scale.h"

#include "text/cp866.h"

Real HoursPerColumn(ChartScale scale, Real dailyFund) {
  switch (scale) {
    case ChartScale::Hour:
      return 1;
    case ChartScale::Shift:
      return 8;
    case ChartScale::Day:
      return dailyFund;
    case ChartScale::Week:
      // With a daily fund of 16 hours a week is 112 hours, not 168.
      return 7 * dailyFund;
  }
  return dailyFund;
}

std::string ScaleName(ChartScale scale) {
  switch (scale) {
    case ChartScale::Hour:
      return Cp866("1 ч");
    case ChartScale::Shift:
      return Cp866("смена 8 ч");
    case ChartScale::Day:
      return Cp866("1 сутки");
    case ChartScale::Week:
      return Cp866("неделя");
  }
  return {};
}

ChartScale FinerScale(ChartScale scale) {
  // Relies on the enumeration running from fine to coarse without gaps.
  return scale == ChartScale::Hour ? scale : static_cast<ChartScale>(static_cast<int>(scale) - 1);
}

ChartScale CoarserScale(ChartScale scale) {
  return scale == ChartScale::Week ? scale : static_cast<ChartScale>(static_cast<int>(scale) + 1);
}
