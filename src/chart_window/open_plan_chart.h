// The command "Диаграмма плана": the chart of the plant data in memory in a
// new window, or the error box with the texts of the plan that cannot be
// laid out (and no window).
#pragma once

#include "chart_window/chart_window.h"
#include "plant/plant_data.h"
#include "tui/application.h"

void OpenPlanChart(tui::Application& app, const PlantData& plant, const ChartSource& source);
