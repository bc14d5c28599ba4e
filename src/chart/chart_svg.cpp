#include "chart/chart_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "chart/chart_dates.h"
#include "dates/civil_date.h"
#include "text/cp866.h"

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
constexpr double kDateHeight = 14;       // the dates under the day numbers
constexpr double kMinDateSpacing = 40;   // between dates on the axis
constexpr double kDaysOffWidth = 6;      // the mark of days off between two working days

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
      return {"ТО", "техническое обслуживание", "#2a9d8f"};
    case RepairEvent::CurrentRepair:
      return {"ТП", "текущий ремонт", "#e9c46a"};
    case RepairEvent::CapitalRepair:
      return {"КП", "капитальный ремонт", "#e63946"};
  }
  return {"", "", ""};
}

// A number with at most two decimals, without the locale's say.
std::string Number(double value) {
  value = std::round(value * 100) / 100;
  if (value == 0) value = 0;  // no "-0"
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  std::string result(text, end.ptr);
  while (result.back() == '0') result.pop_back();
  if (result.back() == '.') result.pop_back();
  return result;
}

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

// A stored name in UTF-8, without its padding blanks.
std::string NameText(std::string_view cp866) {
  while (!cp866.empty() && cp866.back() == ' ') cp866.remove_suffix(1);
  return Escaped(Cp866ToUtf8(cp866));
}

class SvgPage {
 public:
  SvgPage(const PlanChart& chart, double firstDay, double lastDay, double dayWidth,
          double minHeight, const std::string& title)
      : chart_(chart),
        dates_(chart),
        firstDay_(firstDay),
        lastDay_(lastDay),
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
    const int labelStep = std::max(1, static_cast<int>(std::ceil(kMinLabelSpacing / dayWidth_)));
    const bool everyDay = dayWidth_ >= 6;
    svg_ += "<g stroke=\"#d0d0d0\" stroke-width=\"0.5\">\n";
    for (int day = static_cast<int>(std::ceil(firstDay_)); day <= lastDay_; ++day) {
      if (!everyDay && day % labelStep != 0) continue;
      svg_ += "<line x1=\"" + Number(X(day)) + "\" y1=\"" + Number(Top()) + "\" x2=\"" +
              Number(X(day)) + "\" y2=\"" + Number(bottom) + "\"/>\n";
    }
    svg_ += "</g>\n<g text-anchor=\"middle\">\n";
    for (int day = static_cast<int>(std::ceil(firstDay_)); day <= lastDay_; ++day) {
      if (day % labelStep != 0) continue;
      svg_ += "<text x=\"" + Number(X(day)) + "\" y=\"" + Number(Top() - 8) + "\">" +
              std::to_string(day) + "</text>\n";
    }
    svg_ += "</g>\n<text x=\"" + Number(kMargin) + "\" y=\"" + Number(Top() - 8) +
            "\">Рабочие сутки</text>\n";
    if (dates_.Dated()) Dates(bottom);
  }

  // The date of each working day where there is room, above its number, and
  // a shaded band where days off lie between two working days (their dates
  // in its title).
  void Dates(double bottom) {
    const int step = std::max(1, static_cast<int>(std::ceil(kMinDateSpacing / dayWidth_)));
    const double y = Top() - 8 - kDateHeight;
    svg_ += "<g text-anchor=\"middle\" font-size=\"10\" fill=\"#555555\">\n";
    for (int day = static_cast<int>(std::ceil(firstDay_)); day <= lastDay_; ++day) {
      const std::optional<int> date = dates_.DateOf(day);
      if (day % step != 0 || !date) continue;
      svg_ += "<text x=\"" + Number(X(day)) + "\" y=\"" + Number(y) + "\">" +
              DottedDateText(*date).substr(0, 5) + "</text>\n";
    }
    svg_ += "</g>\n<g fill=\"#b0b0b0\" fill-opacity=\"0.6\">\n";
    for (int day = static_cast<int>(std::ceil(firstDay_)); day <= lastDay_; ++day) {
      const int off = dates_.DaysOffBefore(day);
      const std::optional<int> date = dates_.DateOf(day);
      if (off <= 0 || !date) continue;
      std::string days = DottedDateText(*date - off);
      if (off > 1) days.append("–").append(DottedDateText(*date - 1));
      svg_ += "<rect x=\"" + Number(X(day) - kDaysOffWidth / 2) + "\" y=\"" + Number(Top()) +
              "\" width=\"" + Number(kDaysOffWidth) + "\" height=\"" + Number(bottom - Top()) +
              "\"><title>выходные " + days + "</title></rect>\n";
    }
    svg_ += "</g>\n<text x=\"" + Number(kMargin) + "\" y=\"" + Number(y) +
            "\" font-size=\"10\" fill=\"#555555\">Даты</text>\n";
  }

  void Label(const std::string& name, double y) {
    svg_ += "<text x=\"" + Number(kMargin) + "\" y=\"" + Number(y + kRowHeight / 2 + 4) + "\">" +
            name + "</text>\n";
  }

  void ProductRow(const ChartProduct& product, std::string_view color, double y) {
    Label(NameText(product.Name), y);
    svg_ += "<g fill=\"" + std::string(color) +
            "\" fill-opacity=\"0.75\" stroke=\"#333333\" stroke-width=\"0.5\">\n";
    const double top = y + (kRowHeight - kBarHeight) / 2;
    for (const ChartBatch& batch : product.Batches) {
      const double load = chart_.InDays(batch.LoadTime);
      const double release = chart_.InDays(batch.ReleaseTime);
      if (!Shows(load, release)) continue;
      svg_ += "<rect x=\"" + Number(X(load)) + "\" y=\"" + Number(top) + "\" width=\"" +
              Number(std::max(X(release) - X(load), 0.5)) + "\" height=\"" + Number(kBarHeight) +
              "\"><title>" + std::to_string(batch.Batch) + "</title></rect>\n";
    }
    svg_ += "</g>\n";
  }

  void ApparatusRow(const ChartApparatus& apparatus, double y) {
    Label(NameText(apparatus.Name), y);
    svg_ += "<line x1=\"" + Number(Left()) + "\" y1=\"" + Number(y + kRowHeight / 2) + "\" x2=\"" +
            Number(X(lastDay_)) + "\" y2=\"" + Number(y + kRowHeight / 2) +
            "\" stroke=\"#999999\" stroke-width=\"0.5\"/>\n";
    for (const ChartMark& mark : apparatus.Marks) {
      if (!Shows(mark.ReleaseDay, mark.ReleaseDay)) continue;
      Mark(mark.Event, X(mark.ReleaseDay), y);
    }
  }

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
  double firstDay_, lastDay_, dayWidth_;
  double axisHeight_;
  double width_ = 0, height_ = 0;
  std::string svg_;
};

constexpr std::string_view kTitle = "План загрузки и ремонтов";

}  // namespace

std::vector<std::string> ChartSvgPages(const PlanChart& chart, int daysPerPage) {
  const double days = std::max(1.0, std::ceil(chart.InDays(chart.EndTime)));
  std::vector<std::string> pages;
  if (daysPerPage <= 0) {
    const double dayWidth = std::max(kDayWidth, kMinPlotWidth / days);
    pages.push_back(SvgPage(chart, 0, days, dayWidth, 0, std::string(kTitle)).Finish());
    return pages;
  }
  const double dayWidth = (kA4Width - 2 * kMargin - kLabelWidth) / daysPerPage;
  const int count = static_cast<int>(std::ceil(days / daysPerPage));
  for (int page = 0; page < count; ++page) {
    const double first = static_cast<double>(page) * daysPerPage;
    const std::string title =
        std::string(kTitle) + ", лист " + std::to_string(page + 1) + " из " + std::to_string(count);
    pages.push_back(
        SvgPage(chart, first, first + daysPerPage, dayWidth, kA4Height, title).Finish());
  }
  return pages;
}
