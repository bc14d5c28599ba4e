#include "chart/chart_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "chart/chart_dates.h"
#include "dates/civil_date.h"
#include "text/cp866.h"
#include "text/visible_text.h"

namespace {

constexpr double kMargin = 20;
constexpr double kLabelWidth = 150;
constexpr double kRowHeight = 22;
constexpr double kBarHeight = 14;
constexpr double kTitleHeight = 30;
constexpr double kAxisHeight = 24;
constexpr double kLegendHeight = 40;
constexpr double kDayWidth = 24;         // one document for the whole plan, at least
constexpr double kMinPlotWidth = 700;    // room for the legend
constexpr double kA4Width = 1123;        // 297 mm at 96 dots per inch
constexpr double kA4Height = 794;        // 210 mm
constexpr double kMinLabelSpacing = 36;  // between day numbers on the axis
constexpr double kMinGridSpacing = 6;    // between gridlines at every day
// The widest document a renderer draws (cairo's surfaces end at 32767).
constexpr double kMostPlotWidth = 32767 - 2 * kMargin - kLabelWidth;
// What one element of a page takes at most, for the size a page will have.
constexpr std::size_t kPageBytes = 4096;  // the head, the legend, the texts
constexpr std::size_t kRowBytes = 400;    // a row's name and line
constexpr std::size_t kGridlineBytes = 100;
constexpr std::size_t kDayNumberBytes = 120;  // up to the longest day number
constexpr std::size_t kBarBytes = 110;
constexpr std::size_t kMarkBytes = 190;
constexpr std::size_t kDateBytes = 80;
constexpr std::size_t kDaysOffBytes = 200;
constexpr std::size_t kWaitBytes = 200;   // before a batch, where its load waited
constexpr std::size_t kBlockBytes = 200;  // the hours a mark's events take
constexpr double kBlockHeight = 8;
constexpr double kDateHeight = 14;      // the dates under the day numbers
constexpr double kMinDateSpacing = 40;  // between dates on the axis
constexpr double kDaysOffWidth = 6;     // the mark of days off between two working days

// Colours of the products in turn, and of the three events.
constexpr std::string_view kProductColors[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728",
                                               "#9467bd", "#8c564b", "#e377c2", "#7f7f7f",
                                               "#bcbd22", "#17becf"};

struct EventStyle {
  const char* Letters;
  const char* Meaning;
  const char* Color;
};

EventStyle StyleOf(RepairEvent event) {
  switch (event) {
    case RepairEvent::Service:
      return {RepairEventCode(event), "техническое обслуживание", "#2a9d8f"};
    case RepairEvent::CurrentRepair:
      return {RepairEventCode(event), "текущий ремонт", "#e9c46a"};
    case RepairEvent::CapitalRepair:
      return {RepairEventCode(event), "капитальный ремонт", "#e63946"};
  }
  return {"", "", ""};
}

// A number with at most two decimals, without the locale's say.
std::string Number(double value) {
  value = std::round(value * 100) / 100;
  if (value == 0) value = 0;  // no "-0"
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  // Two fixed decimals always leave a point, and it stops the stripping of zeros: 700.00 becomes
  // "700." and then "700", not "7", while 12.50 becomes "12.5".
  std::string result(text, end.ptr);
  while (result.back() == '0') result.pop_back();
  if (result.back() == '.') result.pop_back();
  return result;
}

// Works on single bytes, which is enough for UTF-8: the bytes of a multi-byte character are all
// above 0x7F and never look like one of the four marks.
std::string Escaped(std::string_view utf8) {
  std::string text;
  for (const char c : utf8) {
    switch (c) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '>':
        text += "&gt;";
        break;
      case '"':
        text += "&quot;";
        break;
      default:
        text += c;
    }
  }
  return text;
}

// A stored name in UTF-8, without its padding blanks; its control
// characters, which XML forbids, as visible escapes.
std::string NameText(std::string_view cp866) {
  while (!cp866.empty() && cp866.back() == ' ') cp866.remove_suffix(1);
  return Escaped(VisibleText(Cp866ToUtf8(cp866)));
}

// A whole number of days, as long as it is.
std::string DayText(double day) {
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, day, std::chars_format::fixed, 0);
  return std::string(text, end.ptr);
}

// The gridlines and the day numbers of a span of days: at every `Step`
// days, from the first multiple of it in the span; their number follows the
// span's width.
struct DayMarks {
  double Step = 1;
  double First = 0;  // the first multiple of Step in the span, in steps
  std::int64_t Count = 0;
};

DayMarks DayMarksOf(double firstDay, double lastDay, double step) {
  DayMarks marks{step, std::ceil(firstDay / step), 0};
  const double last = std::floor(lastDay / step);
  if (last >= marks.First) marks.Count = static_cast<std::int64_t>(last - marks.First) + 1;
  return marks;
}

double LabelStep(double dayWidth) { return std::max(1.0, std::ceil(kMinLabelSpacing / dayWidth)); }
double GridStep(double dayWidth) { return dayWidth >= kMinGridSpacing ? 1 : LabelStep(dayWidth); }
double DateStep(double dayWidth) { return std::max(1.0, std::ceil(kMinDateSpacing / dayWidth)); }
// The days whose days off before them are shaded: every day, where a day
// is wider than the band; none where the bands would run together.
DayMarks DaysOffMarks(double firstDay, double lastDay, double dayWidth) {
  if (dayWidth < kDaysOffWidth) return {};
  return DayMarksOf(firstDay, lastDay, 1);
}

// The date of working day `day`; nothing past the calendar's last date,
// which lies far within the range of a day count.
std::optional<int> DateOf(ChartDates& dates, double day) {
  constexpr double kPastAnyCalendar = 1e8;
  if (!(day >= 0 && day < kPastAnyCalendar)) return std::nullopt;
  return dates.DateOf(static_cast<long>(day));
}

// The batches whose bars may reach into the days [first, last] and the marks
// that may fall into them: the rest lie wholly before or after. Both come in
// time order, and a product's loads follow its releases at a fixed distance,
// so days grow along them while the daily fund is above 0.
std::span<const ChartBatch> BatchesWithin(const PlanChart& chart,
                                          const std::vector<ChartBatch>& batches, double first,
                                          double last) {
  if (!(chart.DailyFund > 0)) return batches;
  const auto begin = std::ranges::partition_point(
      batches, [&](const ChartBatch& b) { return chart.InDays(b.ReleaseTime) < first; });
  const auto end = std::partition_point(
      begin, batches.end(), [&](const ChartBatch& b) { return chart.InDays(b.LoadTime) <= last; });
  return {begin, end};
}

std::span<const ChartMark> MarksWithin(const PlanChart& chart, const std::vector<ChartMark>& marks,
                                       double first, double last) {
  if (!(chart.DailyFund > 0)) return marks;
  const auto begin =
      std::ranges::partition_point(marks, [&](const ChartMark& m) { return m.ReleaseDay < first; });
  const auto end = std::partition_point(begin, marks.end(),
                                        [&](const ChartMark& m) { return m.ReleaseDay <= last; });
  return {begin, end};
}

class SvgPage {
 public:
  // `lastPage`: an event on `lastDay` is drawn here, not on a page after.
  SvgPage(const PlanChart& chart, double firstDay, double lastDay, bool lastPage, double dayWidth,
          double minHeight, const std::string& title)
      : chart_(chart),
        dates_(chart),
        firstDay_(firstDay),
        lastDay_(lastDay),
        lastPage_(lastPage),
        dayWidth_(dayWidth),
        axisHeight_(kAxisHeight + (dates_.Dated() ? kDateHeight : 0)) {
    const double rows = static_cast<double>(chart.Products.size() + chart.Apparatus.size());
    width_ = kMargin * 2 + kLabelWidth + (lastDay - firstDay) * dayWidth;
    height_ = std::max(
        minHeight, kMargin * 2 + kTitleHeight + axisHeight_ + rows * kRowHeight + kLegendHeight);
    Open(title);
  }

  std::string Finish() {
    Axis();
    double y = Top();
    // The colours repeat after ten products, so the eleventh has the colour of the first.
    for (std::size_t product = 0; product < chart_.Products.size(); ++product, y += kRowHeight) {
      ProductRow(chart_.Products[product], kProductColors[product % std::size(kProductColors)], y);
    }
    for (const ChartApparatus& apparatus : chart_.Apparatus) {
      ApparatusRow(apparatus, y);
      y += kRowHeight;
    }
    Legend(y + kRowHeight);
    svg_ += "</svg>\n";
    return std::move(svg_);
  }

 private:
  double Top() const { return kMargin + kTitleHeight + axisHeight_; }
  double Left() const { return kMargin + kLabelWidth; }
  double X(double day) const {
    return Left() + (std::clamp(day, firstDay_, lastDay_) - firstDay_) * dayWidth_;
  }
  bool Shows(double fromDay, double toDay) const {
    return toDay >= firstDay_ && fromDay <= lastDay_;
  }
  bool ShowsMark(double day) const {
    return day >= firstDay_ && (day < lastDay_ || (lastPage_ && day == lastDay_));
  }

  void Open(const std::string& title) {
    svg_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width_) + "\" height=\"" +
            Number(height_) + "\" viewBox=\"0 0 " + Number(width_) + " " + Number(height_) +
            "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg_ += "<title>" + Escaped(title) + "</title>\n";
    svg_ += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg_ += "<text x=\"" + Number(kMargin) + "\" y=\"" + Number(kMargin + 16) +
            "\" font-size=\"16\" font-weight=\"bold\">" + Escaped(title) + "</text>\n";
  }

  // Gridlines at every day (where there is room), day numbers far enough apart.
  void Axis() {
    const double bottom = Top() + RowCount() * kRowHeight;
    const DayMarks grid = DayMarksOf(firstDay_, lastDay_, GridStep(dayWidth_));
    svg_ += "<g stroke=\"#d0d0d0\" stroke-width=\"0.5\">\n";
    for (std::int64_t k = 0; k < grid.Count; ++k) {
      const double x = X((grid.First + static_cast<double>(k)) * grid.Step);
      svg_ += "<line x1=\"" + Number(x) + "\" y1=\"" + Number(Top()) + "\" x2=\"" + Number(x) +
              "\" y2=\"" + Number(bottom) + "\"/>\n";
    }
    svg_ += "</g>\n<g text-anchor=\"middle\">\n";
    const DayMarks labels = DayMarksOf(firstDay_, lastDay_, LabelStep(dayWidth_));
    for (std::int64_t k = 0; k < labels.Count; ++k) {
      const double day = (labels.First + static_cast<double>(k)) * labels.Step;
      svg_ += "<text x=\"" + Number(X(day)) + "\" y=\"" + Number(Top() - 8) + "\">" + DayText(day) +
              "</text>\n";
    }
    svg_ += "</g>\n<text x=\"" + Number(kMargin) + "\" y=\"" + Number(Top() - 8) +
            "\">Рабочие сутки</text>\n";
    if (dates_.Dated()) Dates(bottom);
  }

  // The date of each working day where there is room, above its number, and
  // a shaded band where days off lie between two working days (their dates
  // in its title), where the days are wider than the bands.
  void Dates(double bottom) {
    const double y = Top() - 8 - kDateHeight;
    svg_ += "<g text-anchor=\"middle\" font-size=\"10\" fill=\"#555555\">\n";
    const DayMarks dated = DayMarksOf(firstDay_, lastDay_, DateStep(dayWidth_));
    for (std::int64_t k = 0; k < dated.Count; ++k) {
      const double day = (dated.First + static_cast<double>(k)) * dated.Step;
      const std::optional<int> date = DateOf(dates_, day);
      if (!date) break;  // the calendar ends
      svg_ += "<text x=\"" + Number(X(day)) + "\" y=\"" + Number(y) + "\">" +
              DottedDateText(*date).substr(0, 5) + "</text>\n";
    }
    svg_ += "</g>\n<g fill=\"#b0b0b0\" fill-opacity=\"0.6\">\n";
    const DayMarks days = DaysOffMarks(firstDay_, lastDay_, dayWidth_);
    for (std::int64_t k = 0; k < days.Count; ++k) {
      const double day = days.First + static_cast<double>(k);
      const std::optional<int> date = DateOf(dates_, day);
      if (!date) break;
      const int off = dates_.DaysOffBefore(static_cast<long>(day));
      if (off <= 0) continue;
      std::string offDays = DottedDateText(*date - off);
      if (off > 1) offDays.append("–").append(DottedDateText(*date - 1));
      svg_ += "<rect x=\"" + Number(X(day) - kDaysOffWidth / 2) + "\" y=\"" + Number(Top()) +
              "\" width=\"" + Number(kDaysOffWidth) + "\" height=\"" + Number(bottom - Top()) +
              "\"><title>выходные " + offDays + "</title></rect>\n";
    }
    svg_ += "</g>\n<text x=\"" + Number(kMargin) + "\" y=\"" + Number(y) +
            "\" font-size=\"10\" fill=\"#555555\">Даты</text>\n";
  }

  // Puts `name` in as it stands, so the caller must escape it, as NameText does.
  void Label(const std::string& name, double y) {
    svg_ += "<text x=\"" + Number(kMargin) + "\" y=\"" + Number(y + kRowHeight / 2 + 4) + "\">" +
            name + "</text>\n";
  }

  void ProductRow(const ChartProduct& product, std::string_view color, double y) {
    Label(NameText(product.Name), y);
    svg_ += "<g fill=\"" + std::string(color) +
            "\" fill-opacity=\"0.75\" stroke=\"#333333\" stroke-width=\"0.5\">\n";
    const double top = y + (kRowHeight - kBarHeight) / 2;
    for (const ChartBatch& batch : BatchesWithin(chart_, product.Batches, firstDay_, lastDay_)) {
      const double load = chart_.InDays(batch.LoadTime);
      const double release = chart_.InDays(batch.ReleaseTime);
      if (!Shows(load, release)) continue;
      svg_ += "<rect x=\"" + Number(X(load)) + "\" y=\"" + Number(top) + "\" width=\"" +
              Number(std::max(X(release) - X(load), 0.5)) + "\" height=\"" + Number(kBarHeight) +
              "\"><title>" + std::to_string(batch.Batch) + "</title></rect>\n";
    }
    svg_ += "</g>\n";
    if (chart_.Timed) Waits(product, top);
  }

  // Where the loads waited for repairs: a dashed frame over the hours before
  // the load of each batch that waited.
  void Waits(const ChartProduct& product, double top) {
    svg_ += "<g fill=\"none\" stroke=\"#d62728\" stroke-width=\"1\" stroke-dasharray=\"3 2\">\n";
    for (const ChartBatch& batch : BatchesWithin(chart_, product.Batches, firstDay_, lastDay_)) {
      if (!(batch.Wait > 0)) continue;
      const double from = chart_.InDays(batch.LoadTime - batch.Wait);
      const double to = chart_.InDays(batch.LoadTime);
      if (!Shows(from, to)) continue;
      svg_ += "<rect x=\"" + Number(X(from)) + "\" y=\"" + Number(top) + "\" width=\"" +
              Number(std::max(X(to) - X(from), 0.5)) + "\" height=\"" + Number(kBarHeight) +
              "\"><title>ожидание " + Number(batch.Wait) + " ч</title></rect>\n";
    }
    svg_ += "</g>\n";
  }

  void ApparatusRow(const ChartApparatus& apparatus, double y) {
    Label(NameText(apparatus.Name), y);
    svg_ += "<line x1=\"" + Number(Left()) + "\" y1=\"" + Number(y + kRowHeight / 2) + "\" x2=\"" +
            Number(X(lastDay_)) + "\" y2=\"" + Number(y + kRowHeight / 2) +
            "\" stroke=\"#999999\" stroke-width=\"0.5\"/>\n";
    for (const ChartMark& mark : MarksWithin(chart_, apparatus.Marks, firstDay_, lastDay_)) {
      if (!ShowsMark(mark.ReleaseDay)) continue;
      if (mark.EndTime > mark.ReleaseTime) Block(mark, y);
      Mark(mark.Event, X(mark.ReleaseDay), y);
    }
  }

  // The hours the events of a mark take, in its colour at the scale.
  void Block(const ChartMark& mark, double y) {
    const double end = chart_.InDays(mark.EndTime);
    svg_ += "<rect x=\"" + Number(X(mark.ReleaseDay)) + "\" y=\"" +
            Number(y + (kRowHeight - kBlockHeight) / 2) + "\" width=\"" +
            Number(std::max(X(end) - X(mark.ReleaseDay), 0.5)) + "\" height=\"" +
            Number(kBlockHeight) + "\" fill=\"" + StyleOf(mark.Event).Color +
            "\" fill-opacity=\"0.6\"><title>" + StyleOf(mark.Event).Letters + " " +
            Number(mark.EndTime - mark.ReleaseTime) + " ч</title></rect>\n";
  }

  // Centres a box of 20 by 16 on `x`, with 3 units free above and below it in a row of 22.
  void Mark(RepairEvent event, double x, double y) {
    const EventStyle style = StyleOf(event);
    svg_ += "<rect x=\"" + Number(x - 10) + "\" y=\"" + Number(y + 3) +
            "\" width=\"20\" height=\"16\" rx=\"3\" fill=\"" + style.Color + "\"/>\n";
    svg_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y + 15) +
            "\" text-anchor=\"middle\" font-size=\"10\">" + style.Letters + "</text>\n";
  }

  void Legend(double y) {
    double x = Left();
    for (const RepairEvent event :
         {RepairEvent::Service, RepairEvent::CurrentRepair, RepairEvent::CapitalRepair}) {
      // Mark expects the top of a row, while `y` here is the middle of the legend line, hence half
      // a row less.
      Mark(event, x + 10, y - kRowHeight / 2);
      svg_ += "<text x=\"" + Number(x + 26) + "\" y=\"" + Number(y + 4) + "\">" +
              StyleOf(event).Meaning + "</text>\n";
      x += 220;
    }
  }

  double RowCount() const {
    return static_cast<double>(chart_.Products.size() + chart_.Apparatus.size());
  }

  const PlanChart& chart_;
  ChartDates dates_;
  double firstDay_, lastDay_;
  bool lastPage_;
  double dayWidth_;
  double axisHeight_;
  double width_ = 0, height_ = 0;
  std::string svg_;
};

constexpr std::string_view kTitle = "План загрузки и ремонтов";

}  // namespace

ChartSvg::ChartSvg(const PlanChart& chart, std::int64_t daysPerPage)
    : chart_(chart),
      daysPerPage_(std::max<std::int64_t>(daysPerPage, 0)),
      days_(std::max(1.0, std::ceil(chart.InDays(chart.EndTime)))),
      pageCount_(1) {
  if (!std::isfinite(days_)) days_ = 1;
  if (daysPerPage_ == 0) {
    dayWidth_ = std::min(std::max(kDayWidth, kMinPlotWidth / days_), kMostPlotWidth / days_);
    return;
  }
  dayWidth_ = (kA4Width - 2 * kMargin - kLabelWidth) / static_cast<double>(daysPerPage_);
  const double pages = std::ceil(days_ / static_cast<double>(daysPerPage_));
  constexpr auto kMostCounted = static_cast<double>(kMostCountedChartPages);
  pageCount_ = pages < kMostCounted ? static_cast<std::int64_t>(pages) : kMostCountedChartPages;
}

ChartSvg::Span ChartSvg::PageSpan(std::int64_t page) const {
  if (daysPerPage_ == 0) return {0, days_, true};
  const double first = static_cast<double>(page - 1) * static_cast<double>(daysPerPage_);
  return {first, first + static_cast<double>(daysPerPage_), page == pageCount_};
}

std::size_t ChartSvg::LargestBytes(std::int64_t page) const {
  const Span span = PageSpan(page);
  const auto count = [](std::int64_t n) { return static_cast<std::size_t>(n); };
  std::size_t bytes = kPageBytes + (chart_.Products.size() + chart_.Apparatus.size()) * kRowBytes;
  bytes +=
      count(DayMarksOf(span.FirstDay, span.LastDay, GridStep(dayWidth_)).Count) * kGridlineBytes;
  bytes +=
      count(DayMarksOf(span.FirstDay, span.LastDay, LabelStep(dayWidth_)).Count) * kDayNumberBytes;
  if (chart_.Calendar) {
    bytes += count(DayMarksOf(span.FirstDay, span.LastDay, DateStep(dayWidth_)).Count) * kDateBytes;
    bytes += count(DaysOffMarks(span.FirstDay, span.LastDay, dayWidth_).Count) * kDaysOffBytes;
  }
  // A plan whose repairs take time may have a wait before each bar and a block with each mark.
  const std::size_t barBytes = kBarBytes + (chart_.Timed ? kWaitBytes : 0);
  const std::size_t markBytes = kMarkBytes + (chart_.Timed ? kBlockBytes : 0);
  for (const ChartProduct& product : chart_.Products)
    bytes += BatchesWithin(chart_, product.Batches, span.FirstDay, span.LastDay).size() * barBytes;
  for (const ChartApparatus& apparatus : chart_.Apparatus)
    bytes += MarksWithin(chart_, apparatus.Marks, span.FirstDay, span.LastDay).size() * markBytes;
  return bytes;
}

ChartSvgLimit ChartSvg::Limit() const {
  if (pageCount_ > kMostChartPages) return ChartSvgLimit::TooManyPages;
  for (std::int64_t page = 1; page <= pageCount_; ++page) {
    if (LargestBytes(page) > kLargestChartPage) return ChartSvgLimit::TooLarge;
  }
  return ChartSvgLimit::Fits;
}

std::string ChartSvg::Page(std::int64_t page) const {
  const Span span = PageSpan(page);
  if (daysPerPage_ == 0) {
    return SvgPage(chart_, span.FirstDay, span.LastDay, true, dayWidth_, 0, std::string(kTitle))
        .Finish();
  }
  const std::string title =
      std::string(kTitle) + ", лист " + std::to_string(page) + " из " + std::to_string(pageCount_);
  return SvgPage(chart_, span.FirstDay, span.LastDay, span.LastPage, dayWidth_, kA4Height, title)
      .Finish();
}
