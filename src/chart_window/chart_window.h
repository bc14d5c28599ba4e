// A window of the desktop with the plan chart: framed, with the standard
// scroll bars, moved, resized and closed like the result windows.
#pragma once

#include "chart/plan_chart.h"
#include "tui/window.h"

class ChartWindow : public tui::Window {
 public:
  ChartWindow(tui::Rect bounds, PlanChart chart);
};
