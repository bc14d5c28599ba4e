/*
 * Builds a framed window around one ChartView. The scroll bars come first because the view takes
 * pointers to both, and the chart is moved on into the view.
 */
#include "chart_window/chart_window.h"

#include <memory>
#include <utility>

#include "chart_window/chart_view.h"
#include "text/cp866.h"

ChartWindow::ChartWindow(tui::Rect bounds, PlanChart chart)
    : tui::Window(bounds, Cp866(" ДИАГРАММА ПЛАНА "), 0) {
  tui::ScrollBar* vertical = StandardScrollBar(tui::Orientation::Vertical, false);
  tui::ScrollBar* horizontal = StandardScrollBar(tui::Orientation::Horizontal, false);
  Insert(
      std::make_unique<ChartView>(Extent().Grown(-1, -1), horizontal, vertical, std::move(chart)));
}
