// The interior of the chart window: the row labels fixed at the left, the
// ruler of day numbers fixed at the top, the scale and the day under the
// cursor on the last row (with the events of each apparatus there), and
// between them the time line at the current
// scale, one row per product (its batches as bars in the product's colour
// and fill character, "~" in red where a load waited for repairs) and one
// per apparatus (TO / TP / KP at the release of each service or repair, and
// in its colour as long as it takes; marks that would touch as one group
// mark with the number of its events). Left/Right move the cursor column, PgUp/PgDn a
// page, Home/End to the ends; Up/Down and the wheel scroll the rows; "+"
// and "-" change the scale; a click puts the cursor on its column. A plant
// with a calendar also has the date and time under the cursor on the last
// row, and the columns where days off lie between two working days shaded
// on the ruler and the apparatus rows. However long the plan, the window
// has at most kMaxColumns columns (a plan longer than that at a scale gets
// wider columns) and a frame's work is bounded by its cells: the marks of a
// column are looked up, not counted.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_dates.h"
#include "chart/plan_chart.h"
#include "chart_window/chart_scale.h"
#include "tui/row_buffer.h"
#include "tui/scroller.h"

class ChartView : public tui::Scroller {
 public:
  ChartView(tui::Rect bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
            PlanChart chart);

  static constexpr int kLabelWidth = 16;
  static constexpr int kMaxColumns = 1'000'000'000;

  int CursorColumn() const { return cursor_; }

  // Shows another plan of the same plant: at the scale the user chose, or
  // else the one that fits it, the cursor on the same time as far as the
  // plan goes.
  void Show(PlanChart chart);

  void SetBounds(tui::Rect bounds) override;
  void Draw(tui::Canvas& canvas) override;
  void HandleEvent(tui::Event& event) override;

 private:
  // The release times of an apparatus's marks, by event.
  using MarkTimes = std::array<std::vector<Real>, 3>;
  static MarkTimes TimesOf(const std::vector<ChartMark>& marks);
  // The strongest event released in [from, to), if any.
  static std::optional<RepairEvent> StrongestMark(const MarkTimes& times, Real from, Real to);
  // How many events are released in [from, to), looked up, not counted one
  // by one.
  static int MarkCount(const MarkTimes& times, Real from, Real to);
  // The events of each apparatus released in [from, to), for the last row:
  // "  R1: TO 2 KP 1", or "" when there are none.
  std::string EventsAt(Real from, Real to) const;
  // The hours an apparatus's marks take, in time order: where each starts,
  // the latest end of it and those before, and that mark's event.
  struct MarkBlocks {
    std::vector<Real> Starts;
    std::vector<Real> LatestEnds;
    std::vector<RepairEvent> Events;
  };
  static MarkBlocks BlocksOf(const std::vector<ChartMark>& marks);
  // The event of a block that reaches into [from, to), if any.
  static std::optional<RepairEvent> BlockAt(const MarkBlocks& blocks, Real from, Real to);

  // The marks of chart_ looked up by time.
  void IndexMarks();
  // The finest scale at which the whole plan fits the window, else a day.
  ChartScale FittingScale() const;
  Real HoursPerColumn() const;
  // The plan's length, within Real's range; whether the scale's columns
  // were widened to hold it.
  Real PlanHours() const;
  bool Widened() const;
  int ColumnCount() const;
  int DataWidth() const { return Width() - kLabelWidth; }
  void SetScale(ChartScale scale);
  void MoveCursor(int column);
  bool HandleKey(tui::KeyCode key);

  void DrawRuler(tui::Canvas& canvas) const;
  void DrawRow(tui::Canvas& canvas, int y, int row) const;
  void DrawLabel(tui::RowBuffer& row, std::string_view name) const;
  void DrawBatches(tui::RowBuffer& row, const std::vector<ChartBatch>& batches, int product) const;
  void DrawMarks(tui::RowBuffer& row, const MarkTimes& marks, const MarkBlocks& blocks) const;
  // The column after the last that holds the plan, and a column's first hour.
  int VisibleEnd() const;
  Real ColumnStart(int x) const;
  void DrawInfo(tui::Canvas& canvas) const;
  // Whether days off lie just before the column (dated charts only).
  bool AfterDaysOff(int x) const;

  PlanChart chart_;
  std::vector<MarkTimes> markTimes_;  // per apparatus
  std::vector<MarkBlocks> markBlocks_;
  mutable ChartDates dates_{chart_};
  ChartScale scale_ = ChartScale::Day;
  bool scaleChosen_ = false;  // by "+" or "-"
  int cursor_ = 0;
};
