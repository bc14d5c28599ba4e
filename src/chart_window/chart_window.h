// A window of the desktop with the plan chart: framed, with the standard
// scroll bars, moved, resized and closed like the result windows. Its frame
// names the data file the plan comes from (top edge) and the running hours
// it starts from (bottom edge). It follows the plant: once the plant differs
// from the one it shows, or comes from another file, it is built again; when
// the plan can no longer be laid out, it keeps the old one and its bottom
// edge says it is out of date.
#pragma once

#include <string>

#include "chart/plan_chart.h"
#include "plant/plant_data.h"
#include "tui/group.h"
#include "tui/window.h"

class ChartView;

// Where the running hours of a plant come from.
enum class RunHoursOrigin {
  DataFile,           // as read from or written to the data file
  RepairCalculation,  // as the last repair calculation left them
  Typed,              // typed in a dialog
};

// What a chart's plan comes from besides the plant: the data file's name
// (code page 866; empty before any) and the origin of its running hours.
struct ChartSource {
  std::string FileName;
  RunHoursOrigin Origin = RunHoursOrigin::Typed;
};

class ChartWindow : public tui::Window {
 public:
  // `chart` laid out from `plant`.
  ChartWindow(tui::Rect bounds, PlanChart chart, const PlantData& plant, const ChartSource& source);

  // Brings the chart up to `plant` and `source` when they changed.
  void Follow(const PlantData& plant, const ChartSource& source);

 private:
  void ShowSource(const ChartSource& source);

  ChartView* view_ = nullptr;
  PlantData plant_;  // the plant followed last
  ChartSource source_;
  bool outOfDate_ = false;  // the plant's plan no longer lays out
};

// Follow() for every chart window of `desktop`.
void FollowPlant(const tui::Group& desktop, const PlantData& plant, const ChartSource& source);
