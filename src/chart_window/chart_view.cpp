#include "chart_window/chart_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dates/plan_dates.h"
#include "numbers/number_text.h"
#include "text/cp866.h"
#include "tui/row_buffer.h"

namespace {

// Fill character (code page 866) and colour of the products in turn: a
// different character each, so that the rows tell apart in monochrome too.
constexpr unsigned char kProductFill[] = {0xDB, 0xB2, 0xB0, '#', '=', '+', '*', '%', '@', '&'};
constexpr tui::Color kProductColor[] = {0x1E, 0x1A, 0x1B, 0x1C, 0x1D, 0x1F, 0x19, 0x12, 0x13, 0x16};
constexpr tui::Color kLabelColor = 0x1F, kRuleColor = 0x17, kCursorColor = 0x2F;
constexpr tui::Color kDaysOffColor = 0x78;
constexpr unsigned char kDaysOffFill = 0xB0;
constexpr unsigned char kSeparator = 0xB3, kApparatusLine = 0xFA, kGroupMark = 0xFE;
constexpr int kGroupWidth = 8;
constexpr unsigned char kWaitFill = '~';
constexpr tui::Color kWaitColor = 0x1C;

tui::Color MarkColor(RepairEvent event) {
  switch (event) {
    case RepairEvent::Service:
      return 0x30;
    case RepairEvent::CurrentRepair:
      return 0xE0;
    case RepairEvent::CapitalRepair:
      return 0x4F;
  }
  return 0x30;
}

// The event's code, as the report and every other output write it.
std::string MarkLetters(RepairEvent event) { return RepairEventCode(event); }

// The one letter of a mark that has no room for two: O, P or K.
char DistinctLetter(RepairEvent event) {
  const std::string letters = MarkLetters(event);
  // ТО and ТП share their first letter, ТП and КП their second, so no single position would do for
  // all three. Indexing works because a letter is one byte in code page 866.
  return event == RepairEvent::CapitalRepair ? letters[0] : letters[1];
}

// Whether a batch of `batches` (in release order) is under way in [from, to).
bool Busy(const std::vector<ChartBatch>& batches, Real from, Real to) {
  // Looks only at the first batch released after `from`. A batch released exactly at `from` is
  // over and does not fill the column.
  const auto batch =
      std::partition_point(batches.begin(), batches.end(),
                           [from](const ChartBatch& b) { return b.ReleaseTime <= from; });
  return batch != batches.end() && batch->LoadTime < to;
}

// Whether the load of a batch of `batches` waited for repairs in [from, to):
// the hours before its load that it waited.
bool Waited(const std::vector<ChartBatch>& batches, Real from, Real to) {
  const auto batch = std::partition_point(
      batches.begin(), batches.end(), [from](const ChartBatch& b) { return b.LoadTime <= from; });
  return batch != batches.end() && batch->Wait > 0 && batch->LoadTime - batch->Wait < to;
}

// Day numbers on the ruler: every step-th day, the step 1, 2 or 5 times a
// power of ten, with at least 6 columns between two numbers.
Real RulerStep(Real columnsPerDay) {
  Real step = 1;
  for (int k = 0; step * columnsPerDay < 6 && step < std::numeric_limits<Real>::max() / 10; ++k) {
    step *= k % 3 == 1 ? 2.5 : 2;
  }
  return step;
}

// A number in few characters: with `decimals` places while it has at most
// 12 digits before the point, else with `digits` after the point of its
// exponent form (1.2e+15).
std::string ShortNumberText(Real x, int decimals, int digits) {
  if (std::fabs(x) < 1e12) return FixedText(x, 0, decimals);
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, digits);
  return std::string(text, end.ptr);
}

// A day number of the ruler: in full while every whole day is exact, else
// with the digits that tell it from its neighbours `step` days away.
std::string RulerDayText(Real day, Real step) {
  if (day < 1e15) return FixedText(day, 0, 0);
  const int digits = std::clamp(static_cast<int>(std::ceil(std::log10(day / step))) + 1, 1, 16);
  return ShortNumberText(day, 0, digits);
}

// How many of the sorted `times` lie in [from, to).
int Released(const std::vector<Real>& times, Real from, Real to) {
  return static_cast<int>(std::lower_bound(times.begin(), times.end(), to) -
                          std::lower_bound(times.begin(), times.end(), from));
}

}  // namespace

ChartView::MarkTimes ChartView::TimesOf(const std::vector<ChartMark>& marks) {
  MarkTimes times;
  for (const ChartMark& mark : marks) {
    times[static_cast<std::size_t>(mark.Event)].push_back(mark.ReleaseTime);
  }
  return times;
}

std::optional<RepairEvent> ChartView::StrongestMark(const MarkTimes& times, Real from, Real to) {
  for (std::size_t event = times.size(); event-- > 0;) {
    const auto next = std::lower_bound(times[event].begin(), times[event].end(), from);
    if (next != times[event].end() && *next < to) return static_cast<RepairEvent>(event);
  }
  return std::nullopt;
}

int ChartView::MarkCount(const MarkTimes& times, Real from, Real to) {
  int count = 0;
  for (const std::vector<Real>& released : times) count += Released(released, from, to);
  return count;
}

std::string ChartView::EventsAt(Real from, Real to) const {
  std::string text;
  for (std::size_t i = 0; i < chart_.Apparatus.size(); ++i) {
    std::string events;
    for (std::size_t event = 0; event < markTimes_[i].size(); ++event) {
      if (const int count = Released(markTimes_[i][event], from, to); count > 0) {
        events.append(" ").append(MarkLetters(static_cast<RepairEvent>(event)));
        events.append(" ").append(std::to_string(count));
      }
    }
    if (events.empty()) continue;
    std::string name = chart_.Apparatus[i].Name;
    name.erase(name.find_last_not_of(' ') + 1);
    text.append("  ").append(name).append(":").append(events);
  }
  return text;
}

ChartView::MarkBlocks ChartView::BlocksOf(const std::vector<ChartMark>& marks) {
  MarkBlocks blocks;
  for (const ChartMark& mark : marks) {
    if (!(mark.EndTime > mark.ReleaseTime)) continue;
    const bool later = blocks.LatestEnds.empty() || mark.EndTime > blocks.LatestEnds.back();
    blocks.Starts.push_back(mark.ReleaseTime);
    blocks.LatestEnds.push_back(later ? mark.EndTime : blocks.LatestEnds.back());
    blocks.Events.push_back(later ? mark.Event : blocks.Events.back());
  }
  return blocks;
}

std::optional<RepairEvent> ChartView::BlockAt(const MarkBlocks& blocks, Real from, Real to) {
  const auto next = std::lower_bound(blocks.Starts.begin(), blocks.Starts.end(), to);
  if (next == blocks.Starts.begin()) return std::nullopt;
  const auto last = static_cast<std::size_t>(next - blocks.Starts.begin()) - 1;
  if (!(blocks.LatestEnds[last] > from)) return std::nullopt;
  return blocks.Events[last];
}

ChartView::ChartView(tui::Rect bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
                     PlanChart chart)
    : tui::Scroller(bounds, horizontal, vertical), chart_(std::move(chart)) {
  IndexMarks();
  SetGrowMode(tui::Grow::HiX | tui::Grow::HiY);
  SetOption(tui::Option::Framed, true);
  SetScale(FittingScale());
}

void ChartView::IndexMarks() {
  markTimes_.clear();
  markBlocks_.clear();
  for (const ChartApparatus& apparatus : chart_.Apparatus) {
    markTimes_.push_back(TimesOf(apparatus.Marks));
    markBlocks_.push_back(BlocksOf(apparatus.Marks));
  }
}

ChartScale ChartView::FittingScale() const {
  ChartScale scale = ChartScale::Hour;
  while (scale != ChartScale::Day &&
         std::ceil(chart_.EndTime / ::HoursPerColumn(scale, chart_.DailyFund)) + 1 > DataWidth()) {
    scale = CoarserScale(scale);
  }
  return scale;
}

void ChartView::Show(PlanChart chart) {
  chart_ = std::move(chart);
  IndexMarks();
  // The dates are made anew: they cannot be assigned.
  std::destroy_at(&dates_);
  std::construct_at(&dates_, chart_);
  SetScale(scaleChosen_ ? scale_ : FittingScale());
}

Real ChartView::HoursPerColumn() const {
  const Real scaleHours = ::HoursPerColumn(scale_, chart_.DailyFund);
  return std::fmax(scaleHours > 0 ? scaleHours : 1, PlanHours() / (kMaxColumns - 1));
}

Real ChartView::PlanHours() const {
  return std::fmin(std::fmax(chart_.EndTime, 0), std::numeric_limits<Real>::max());
}

bool ChartView::Widened() const {
  return HoursPerColumn() > ::HoursPerColumn(scale_, chart_.DailyFund);
}

int ChartView::ColumnCount() const {
  const Real columns = std::ceil(PlanHours() / HoursPerColumn()) + 1;
  return static_cast<int>(std::clamp(columns, 1.0, static_cast<Real>(kMaxColumns)));
}

void ChartView::SetBounds(tui::Rect bounds) {
  tui::Scroller::SetBounds(bounds);
  // A narrower window may have left the cursor outside the visible part.
  MoveCursor(cursor_);
}

void ChartView::SetScale(ChartScale scale) {
  // The time under the cursor stays under it.
  const Real time = cursor_ * HoursPerColumn();
  scale_ = scale;
  const int rows = static_cast<int>(chart_.Products.size() + chart_.Apparatus.size());
  SetLimit(kLabelWidth + ColumnCount(), rows + 2);
  MoveCursor(static_cast<int>(std::min(time / HoursPerColumn(), static_cast<Real>(kMaxColumns))));
}

void ChartView::MoveCursor(int column) {
  cursor_ = std::clamp(column, 0, ColumnCount() - 1);
  tui::Point delta = Delta();
  const int width = std::max(DataWidth(), 1);
  // Scrolls no further than needed: with 60 columns shown from 0, a cursor at 75 moves the start
  // to 16 and stands at the right edge.
  if (cursor_ < delta.X) delta.X = cursor_;
  if (cursor_ >= delta.X + width) delta.X = cursor_ - width + 1;
  ScrollTo(delta);
}

bool ChartView::HandleKey(tui::KeyCode key) {
  const int page = std::max(DataWidth() - 1, 1);
  switch (key) {
    case tui::Key::Left:
      MoveCursor(cursor_ - 1);
      return true;
    case tui::Key::Right:
      MoveCursor(cursor_ + 1);
      return true;
    case tui::Key::PgUp:
      MoveCursor(cursor_ - page);
      return true;
    case tui::Key::PgDn:
      MoveCursor(cursor_ + page);
      return true;
    case tui::Key::Home:
      MoveCursor(0);
      return true;
    case tui::Key::End:
      MoveCursor(ColumnCount() - 1);
      return true;
    case tui::Key::Up:
      ScrollTo(Delta() - tui::Point{0, 1});
      return true;
    case tui::Key::Down:
      ScrollTo(Delta() + tui::Point{0, 1});
      return true;
    case tui::CharKey('+'):
      scaleChosen_ = true;
      SetScale(FinerScale(scale_));
      return true;
    case tui::CharKey('-'):
      scaleChosen_ = true;
      SetScale(CoarserScale(scale_));
      return true;
    default:
      return false;
  }
}

void ChartView::HandleEvent(tui::Event& event) {
  if (event.Kind == tui::EventKind::Key && IsFocused()) {
    // A key that HandleKey does not know stays uncleared, and is not passed to the scroller
    // either.
    if (HandleKey(event.Key)) event.Clear();
    return;
  }
  if (event.Kind == tui::EventKind::Mouse && event.Mouse.Action == tui::MouseAction::Press) {
    const tui::Point at = ToLocal(event.Mouse.Where);
    // A press on the labels moves nothing, yet the event is used up all the same.
    if (at.X >= kLabelWidth) MoveCursor(Delta().X + at.X - kLabelWidth);
    event.Clear();
    return;
  }
  tui::Scroller::HandleEvent(event);
}

void ChartView::Draw(tui::Canvas& canvas) {
  DrawRuler(canvas);
  for (int y = 1; y < Height() - 1; ++y) DrawRow(canvas, y, Delta().Y + y - 1);
  DrawInfo(canvas);
}

void ChartView::DrawRuler(tui::Canvas& canvas) const {
  tui::RowBuffer row(Width(), tui::Cell{' ', kRuleColor});
  row.PutText(0, Cp866("Сутки"), kRuleColor);
  row.PutChar(kLabelWidth - 1, kSeparator, kRuleColor);
  const Real columnsPerDay = chart_.DailyFund / HoursPerColumn();
  const int firstColumn = Delta().X;
  const int lastColumn = std::min(firstColumn + DataWidth(), ColumnCount());
  if (columnsPerDay > 0 && std::isfinite(columnsPerDay)) {
    // At least 6 columns from one number to the next: a window's width of
    // them at most, however long the plan.
    const Real step = RulerStep(columnsPerDay);
    Real day = std::floor(firstColumn / columnsPerDay / step) * step;
    for (int free = kLabelWidth, shown = 0; shown <= DataWidth(); day += step, ++shown) {
      const Real column = std::floor(day * columnsPerDay + 1e-9);
      if (column >= lastColumn) break;
      if (column < firstColumn) continue;
      const int x = kLabelWidth + static_cast<int>(column) - firstColumn;
      if (x < free) continue;
      free = row.PutText(x, RulerDayText(day, step), kRuleColor) + 1;
    }
  }
  if (dates_.Dated()) {
    for (int x = kLabelWidth; x < VisibleEnd(); ++x) {
      if (AfterDaysOff(x)) row[x].Attr = kDaysOffColor;
    }
  }
  const int cursorX = kLabelWidth + cursor_ - firstColumn;
  if (cursorX >= kLabelWidth && cursorX < Width()) row[cursorX].Attr = kCursorColor;
  canvas.WriteRow(0, row);
}

void ChartView::DrawRow(tui::Canvas& canvas, int y, int index) const {
  tui::RowBuffer row(Width(), tui::Cell{' ', NormalColor()});
  const int products = static_cast<int>(chart_.Products.size());
  if (index < products) {
    const auto& product = chart_.Products[static_cast<std::size_t>(index)];
    DrawLabel(row, product.Name);
    DrawBatches(row, product.Batches, index);
  } else if (index - products < static_cast<int>(chart_.Apparatus.size())) {
    const auto& apparatus = chart_.Apparatus[static_cast<std::size_t>(index - products)];
    DrawLabel(row, apparatus.Name);
    DrawMarks(row, markTimes_[static_cast<std::size_t>(index - products)],
              markBlocks_[static_cast<std::size_t>(index - products)]);
  }
  canvas.WriteRow(y, row);
}

void ChartView::DrawLabel(tui::RowBuffer& row, std::string_view name) const {
  row.PutText(0, name.substr(0, kLabelWidth - 1), kLabelColor);
  row.PutChar(kLabelWidth - 1, kSeparator, kRuleColor);
}

int ChartView::VisibleEnd() const {
  // Cells beyond the last column of the plan are left blank, even when the window is wider.
  return std::min(Width(), kLabelWidth + ColumnCount() - Delta().X);
}

Real ChartView::ColumnStart(int x) const {
  // The start of cell x + 1 serves as the end of cell x, so neighbouring cells leave no gap and do
  // not overlap.
  return (Delta().X + x - kLabelWidth) * HoursPerColumn();
}

void ChartView::DrawBatches(tui::RowBuffer& row, const std::vector<ChartBatch>& batches,
                            int product) const {
  const int kind = product % static_cast<int>(std::size(kProductFill));
  for (int x = kLabelWidth; x < VisibleEnd(); ++x) {
    if (chart_.Timed && Waited(batches, ColumnStart(x), ColumnStart(x + 1))) {
      row.PutChar(x, kWaitFill, kWaitColor);
    } else if (Busy(batches, ColumnStart(x), ColumnStart(x + 1))) {
      row.PutChar(x, kProductFill[kind], kProductColor[kind]);
    }
  }
}

// A mark takes its two letters where they touch no other mark; marks that
// would touch (two columns or less apart) are drawn as one group instead of
// letters that run into words: a neutral mark over its columns in the colour
// of the strongest event, the number of events after the first where the
// group has room. The columns its events take after it are blank in its
// colour.
void ChartView::DrawMarks(tui::RowBuffer& row, const MarkTimes& marks,
                          const MarkBlocks& blocks) const {
  const int end = VisibleEnd();
  std::vector<std::optional<RepairEvent>> columns(static_cast<std::size_t>(std::max(end, 0)));
  for (int x = kLabelWidth; x < end; ++x) {
    columns[static_cast<std::size_t>(x)] = StrongestMark(marks, ColumnStart(x), ColumnStart(x + 1));
  }
  const auto marked = [&](int x) { return x < end && columns[static_cast<std::size_t>(x)]; };
  for (int x = kLabelWidth; x < end; ++x) {
    const std::optional<RepairEvent> mark = columns[static_cast<std::size_t>(x)];
    if (!mark) {
      if (const std::optional<RepairEvent> block =
              BlockAt(blocks, ColumnStart(x), ColumnStart(x + 1))) {
        row.PutChar(x, ' ', MarkColor(*block));
      } else if (dates_.Dated() && AfterDaysOff(x)) {
        row.PutChar(x, kDaysOffFill, kDaysOffColor);
      } else {
        row.PutChar(x, kApparatusLine, kRuleColor);
      }
      continue;
    }
    // A group spans at most kGroupWidth columns, so that a row dense with
    // events still shows where they crowd.
    int last = x;
    while (true) {
      const int next = marked(last + 1) ? last + 1 : marked(last + 2) ? last + 2 : -1;
      if (next < 0 || next - x >= kGroupWidth) break;
      last = next;
    }
    if (last == x) {
      if (x + 1 < end) {
        row.PutText(x, MarkLetters(*mark), MarkColor(*mark));
        ++x;
      } else {
        row.PutChar(x, static_cast<unsigned char>(DistinctLetter(*mark)), MarkColor(*mark));
      }
      continue;
    }
    const RepairEvent strongest = *StrongestMark(marks, ColumnStart(x), ColumnStart(last + 1));
    const tui::Color color = MarkColor(strongest);
    for (int i = x; i <= last; ++i) row.PutChar(i, kGroupMark, color);
    const std::string count =
        std::to_string(MarkCount(marks, ColumnStart(x), ColumnStart(last + 1)));
    if (x + static_cast<int>(count.size()) <= last) row.PutText(x + 1, count, color);
    x = last;
  }
}

void ChartView::DrawInfo(tui::Canvas& canvas) const {
  tui::RowBuffer row(Width(), tui::Cell{' ', kRuleColor});
  const Real time = cursor_ * HoursPerColumn();
  // A plan too long for the scale's columns has wider ones: the window
  // then says how many days one holds.
  const std::string scale =
      Widened() ? ShortNumberText(chart_.InDays(HoursPerColumn()), 1, 1) + Cp866(" сут")
                : ScaleName(scale_);
  std::string text = Cp866("Масштаб: ") + scale + Cp866("  Сутки: ") +
                     ShortNumberText(chart_.InDays(time), 1, 6) + Cp866("  Часы: ") +
                     ShortNumberText(time, 2, 6);
  if (dates_.Dated()) {
    if (const std::optional<PlanMoment> moment = dates_.At(time))
      text += Cp866("  Дата: ") + ReportMomentText(*moment);
  }
  text += EventsAt(time, time + HoursPerColumn()) + Cp866("  +/- масштаб");
  row.PutText(0, text, kRuleColor);
  canvas.WriteRow(Height() - 1, row);
}

bool ChartView::AfterDaysOff(int x) const {
  // The first column of a working day that follows days off.
  const Real start = ColumnStart(x);
  const Real day = std::ceil(start / chart_.DailyFund - 1e-9);
  // No date lies past year 9999, fewer days than this from any start: a
  // day number beyond (a plan of any length) never reaches the conversion.
  constexpr Real kDaysOfTheCalendar = 3'652'059;
  return day * chart_.DailyFund < ColumnStart(x + 1) - 1e-9 && day >= 1 &&
         day <= kDaysOfTheCalendar && dates_.DaysOffBefore(static_cast<long>(day)) > 0;
}
