#include "chart_window/chart_view.h"

#include <algorithm>
#include <cmath>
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
constexpr unsigned char kSeparator = 0xB3, kApparatusLine = 0xFA;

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

std::string MarkLetters(RepairEvent event) {
  switch (event) {
    case RepairEvent::Service:
      return Cp866("ТО");
    case RepairEvent::CurrentRepair:
      return Cp866("ТП");
    case RepairEvent::CapitalRepair:
      return Cp866("КП");
  }
  return {};
}

// The one letter of a mark that has no room for two: О, П or К.
char DistinctLetter(RepairEvent event) {
  const std::string letters = MarkLetters(event);
  return event == RepairEvent::CapitalRepair ? letters[0] : letters[1];
}

// Whether a batch of `batches` (in release order) is under way in [from, to).
bool Busy(const std::vector<ChartBatch>& batches, Real from, Real to) {
  const auto batch =
      std::partition_point(batches.begin(), batches.end(),
                           [from](const ChartBatch& b) { return b.ReleaseTime <= from; });
  return batch != batches.end() && batch->LoadTime < to;
}

// The strongest mark released in [from, to), if any.
const ChartMark* StrongestMark(const std::vector<ChartMark>& marks, Real from, Real to) {
  auto mark = std::partition_point(marks.begin(), marks.end(),
                                   [from](const ChartMark& m) { return m.ReleaseTime < from; });
  const ChartMark* strongest = nullptr;
  for (; mark != marks.end() && mark->ReleaseTime < to; ++mark) {
    if (strongest == nullptr || mark->Event > strongest->Event) strongest = &*mark;
  }
  return strongest;
}

// Day numbers on the ruler: every step-th day, with at least 6 columns
// between two numbers.
int RulerStep(Real columnsPerDay) {
  for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
    if (step * columnsPerDay >= 6) return step;
  }
  return 100000;
}

}  // namespace

ChartView::ChartView(tui::Rect bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
                     PlanChart chart)
    : tui::Scroller(bounds, horizontal, vertical), chart_(std::move(chart)) {
  SetGrowMode(tui::Grow::HiX | tui::Grow::HiY);
  SetOption(tui::Option::Framed, true);
  // The finest scale at which the whole plan fits the window, else a day.
  ChartScale scale = ChartScale::Hour;
  while (scale != ChartScale::Day &&
         std::ceil(chart_.EndTime / ::HoursPerColumn(scale, chart_.DailyFund)) + 1 > DataWidth()) {
    scale = CoarserScale(scale);
  }
  SetScale(scale);
}

Real ChartView::HoursPerColumn() const { return ::HoursPerColumn(scale_, chart_.DailyFund); }

int ChartView::ColumnCount() const {
  const Real columns = std::ceil(chart_.EndTime / HoursPerColumn()) + 1;
  return static_cast<int>(std::clamp(columns, 1.0, 1e9));
}

void ChartView::SetBounds(tui::Rect bounds) {
  tui::Scroller::SetBounds(bounds);
  MoveCursor(cursor_);
}

void ChartView::SetScale(ChartScale scale) {
  // The time under the cursor stays under it.
  const Real time = cursor_ * HoursPerColumn();
  scale_ = scale;
  const int rows = static_cast<int>(chart_.Products.size() + chart_.Apparatus.size());
  SetLimit(kLabelWidth + ColumnCount(), rows + 2);
  MoveCursor(static_cast<int>(std::min(time / HoursPerColumn(), 1e9)));
}

void ChartView::MoveCursor(int column) {
  cursor_ = std::clamp(column, 0, ColumnCount() - 1);
  tui::Point delta = Delta();
  const int width = std::max(DataWidth(), 1);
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
      SetScale(FinerScale(scale_));
      return true;
    case tui::CharKey('-'):
      SetScale(CoarserScale(scale_));
      return true;
    default:
      return false;
  }
}

void ChartView::HandleEvent(tui::Event& event) {
  if (event.Kind == tui::EventKind::Key && IsFocused()) {
    if (HandleKey(event.Key)) event.Clear();
    return;
  }
  if (event.Kind == tui::EventKind::Mouse && event.Mouse.Action == tui::MouseAction::Press) {
    const tui::Point at = ToLocal(event.Mouse.Where);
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
  const Real hours = HoursPerColumn();
  const Real columnsPerDay = chart_.DailyFund / hours;
  const int step = RulerStep(columnsPerDay);
  const int firstColumn = Delta().X;
  const int lastColumn = std::min(firstColumn + DataWidth(), ColumnCount());
  int day = static_cast<int>(std::floor(firstColumn / columnsPerDay / step)) * step;
  for (int free = kLabelWidth;; day += step) {
    const int column = static_cast<int>(std::floor(day * columnsPerDay + 1e-9));
    if (column >= lastColumn) break;
    const int x = kLabelWidth + column - firstColumn;
    if (x < free) continue;
    free = row.PutText(x, IntegerText(day, 0), kRuleColor) + 1;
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
    DrawMarks(row, apparatus.Marks);
  }
  canvas.WriteRow(y, row);
}

void ChartView::DrawLabel(tui::RowBuffer& row, std::string_view name) const {
  row.PutText(0, name.substr(0, kLabelWidth - 1), kLabelColor);
  row.PutChar(kLabelWidth - 1, kSeparator, kRuleColor);
}

int ChartView::VisibleEnd() const {
  return std::min(Width(), kLabelWidth + ColumnCount() - Delta().X);
}

Real ChartView::ColumnStart(int x) const {
  return (Delta().X + x - kLabelWidth) * HoursPerColumn();
}

void ChartView::DrawBatches(tui::RowBuffer& row, const std::vector<ChartBatch>& batches,
                            int product) const {
  const int kind = product % static_cast<int>(std::size(kProductFill));
  for (int x = kLabelWidth; x < VisibleEnd(); ++x) {
    if (Busy(batches, ColumnStart(x), ColumnStart(x + 1))) {
      row.PutChar(x, kProductFill[kind], kProductColor[kind]);
    }
  }
}

// A mark takes its two letters where the next column has none of its own;
// otherwise the letter that tells it apart (О, П or К) alone, in its colour.
void ChartView::DrawMarks(tui::RowBuffer& row, const std::vector<ChartMark>& marks) const {
  const int end = VisibleEnd();
  std::vector<const ChartMark*> columns(static_cast<std::size_t>(std::max(end, 0)), nullptr);
  for (int x = kLabelWidth; x < end; ++x) {
    columns[static_cast<std::size_t>(x)] = StrongestMark(marks, ColumnStart(x), ColumnStart(x + 1));
  }
  for (int x = kLabelWidth; x < end; ++x) {
    const ChartMark* mark = columns[static_cast<std::size_t>(x)];
    if (mark == nullptr) {
      if (dates_.Dated() && AfterDaysOff(x)) {
        row.PutChar(x, kDaysOffFill, kDaysOffColor);
      } else {
        row.PutChar(x, kApparatusLine, kRuleColor);
      }
      continue;
    }
    const std::string letters = MarkLetters(mark->Event);
    const bool nextFree = x + 1 < end && columns[static_cast<std::size_t>(x + 1)] == nullptr;
    if (nextFree) {
      row.PutText(x, letters, MarkColor(mark->Event));
      ++x;
    } else {
      row.PutChar(x, static_cast<unsigned char>(DistinctLetter(mark->Event)),
                  MarkColor(mark->Event));
    }
  }
}

void ChartView::DrawInfo(tui::Canvas& canvas) const {
  tui::RowBuffer row(Width(), tui::Cell{' ', kRuleColor});
  const Real time = cursor_ * HoursPerColumn();
  std::string text = Cp866("Масштаб: ") + ScaleName(scale_) + Cp866("  Сутки: ") +
                     FixedText(chart_.InDays(time), 0, 1) + Cp866("  Часы: ") +
                     FixedText(time, 0, 2);
  if (dates_.Dated()) {
    if (const std::optional<PlanMoment> moment = dates_.At(time))
      text += Cp866("  Дата: ") + ReportMomentText(*moment);
  }
  text += Cp866("  +/- масштаб");
  row.PutText(0, text, kRuleColor);
  canvas.WriteRow(Height() - 1, row);
}

bool ChartView::AfterDaysOff(int x) const {
  // The first column of a working day that follows days off.
  const Real start = ColumnStart(x);
  const Real day = std::ceil(start / chart_.DailyFund - 1e-9);
  return day * chart_.DailyFund < ColumnStart(x + 1) - 1e-9 && day >= 1 &&
         dates_.DaysOffBefore(static_cast<long>(day)) > 0;
}
