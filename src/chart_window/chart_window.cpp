/*
 * Builds the framed window around a ChartView and keeps it in step with the plant. Follow()
 * compares the plant and the file name with the copies kept in the window, lays the plan out again
 * when either differs and hands the new chart to the view. ShowSource() writes both frame notes
 * and stores their source for the next comparison.
 */
#include "chart_window/chart_window.h"

#include <memory>
#include <utility>

#include "chart_window/chart_view.h"
#include "text/cp866.h"

namespace {

std::string OriginText(RunHoursOrigin origin) {
  switch (origin) {
    case RunHoursOrigin::DataFile:
      return Cp866("Наработка из файла");
    case RunHoursOrigin::RepairCalculation:
      return Cp866("Наработка после расчета ППР");
    case RunHoursOrigin::Typed:
      return Cp866("Наработка введена");
  }
  return {};
}

}  // namespace

ChartWindow::ChartWindow(tui::Rect bounds, PlanChart chart, const PlantData& plant,
                         const ChartSource& source)
    : tui::Window(bounds, Cp866(" ДИАГРАММА ПЛАНА "), 0), plant_(plant) {
  tui::ScrollBar* vertical = StandardScrollBar(tui::Orientation::Vertical, false);
  tui::ScrollBar* horizontal = StandardScrollBar(tui::Orientation::Horizontal, false);
  view_ = Insert(
      std::make_unique<ChartView>(Extent().Grown(-1, -1), horizontal, vertical, std::move(chart)));
  ShowSource(source);
}

void ChartWindow::ShowSource(const ChartSource& source) {
  source_ = source;
  SetNote(source.FileName);
  SetBottomNote(OriginText(source.Origin));
}

void ChartWindow::Follow(const PlantData& plant, const ChartSource& source) {
  if (plant == plant_ && source.FileName == source_.FileName) {
    // With plant and file unchanged only the origin can differ; the out-of-date note on the bottom
    // edge must not be overwritten by it.
    if (source.Origin != source_.Origin && !outOfDate_) ShowSource(source);
    return;
  }
  // Kept even if the layout below fails: later calls compare with the plant tried last, not with
  // the one on display.
  plant_ = plant;
  PlanChart chart;
  if (BuildPlanChart(plant, chart)) {
    outOfDate_ = true;
    SetBottomNote(Cp866("УСТАРЕЛА (F9 - причина)"));
    return;
  }
  outOfDate_ = false;
  view_->Show(std::move(chart));
  ShowSource(source);
}

void FollowPlant(const tui::Group& desktop, const PlantData& plant, const ChartSource& source) {
  for (const auto& child : desktop.Children()) {
    // Windows of other kinds give null here and are passed over.
    if (auto* chart = dynamic_cast<ChartWindow*>(child.get())) chart->Follow(plant, source);
  }
}
