/*
 * Lays the plan out before any window exists, so a failed layout ends in the error box and a
 * successful one moves into a new ChartWindow.
 */
#include "chart_window/open_plan_chart.h"

#include <memory>
#include <utility>

#include "chart_window/chart_window.h"
#include "dialogs/input_error_box.h"

void OpenPlanChart(tui::Application& app, const PlantData& plant, const ChartSource& source) {
  PlanChart chart;
  if (const Failure failure = BuildPlanChart(plant, chart)) {
    ShowFailure(app, failure);
    return;
  }
  app.GetDesktop().Insert(
      std::make_unique<ChartWindow>(tui::Rect{0, 0, 80, 23}, std::move(chart), plant, source));
}
