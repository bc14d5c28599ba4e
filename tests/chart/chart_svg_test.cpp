// The chart as SVG: the worked example's document against its golden file,
// well-formed for an XML parser and drawn by a stock renderer, whole and in
// pages; names escaped.
#include "chart/chart_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "plant/data_file.h"
#include "support/scratch_folder.h"
#include "text/cp866.h"

namespace {

const std::string kGolden = BATCHPLAN_FIXTURES "/chart/sample.svg";

PlanChart SampleChart() {
  PlantData plant;
  EXPECT_EQ(ReadDataFile(plant, BATCHPLAN_SOURCE_DIR "/examples/plant/sample.dat"), std::nullopt);
  PlanChart chart;
  EXPECT_EQ(BuildPlanChart(plant, chart), std::nullopt);
  return chart;
}

// Parses `file` as XML and draws it to PNG; the exit status of both.
int ParseAndRender(const std::string& file) {
  return std::system(("python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' " +
                      file + " && rsvg-convert -o " + file + ".png " + file + " 2>/dev/null")
                         .c_str());
}

// Every page of the chart.
std::vector<std::string> Pages(const PlanChart& chart, std::int64_t daysPerPage) {
  const ChartSvg svg(chart, daysPerPage);
  std::vector<std::string> pages;
  for (std::int64_t page = 1; page <= svg.PageCount(); ++page) pages.push_back(svg.Page(page));
  return pages;
}

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

TEST(ChartSvg, TheWorkedExampleAsItsGoldenFile) {
  const std::vector<std::string> pages = Pages(SampleChart(), 0);
  ASSERT_EQ(pages.size(), 1u);
  if (std::getenv("BATCHPLAN_WRITE_GOLDEN") != nullptr) WriteBytes(kGolden, pages[0]);
  EXPECT_EQ(pages[0], ReadBytes(kGolden));
  ScratchFolder folder;
  WriteBytes("plan.svg", pages[0]);
  EXPECT_EQ(ParseAndRender("plan.svg"), 0);
}

TEST(ChartSvg, PagesOfSomeDaysEachAndEscapedNames) {
  PlanChart chart = SampleChart();
  chart.Products[0].Name = Cp866("A&B <\"перв\">  ");
  const std::vector<std::string> pages = Pages(chart, 3);
  ASSERT_EQ(pages.size(), 3u);  // the plan ends on day 8
  ScratchFolder folder;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_NE(pages[page].find("лист " + std::to_string(page + 1) + " из 3"), std::string::npos);
    EXPECT_NE(pages[page].find(">A&amp;B &lt;&quot;перв&quot;&gt;</text>"), std::string::npos);
    const std::string file = "page" + std::to_string(page) + ".svg";
    WriteBytes(file, pages[page]);
    EXPECT_EQ(ParseAndRender(file), 0);
  }
}

// An event on the day where a page ends is drawn once, on the page that
// begins there; the plan's last day stays on the last page.
TEST(ChartSvg, EveryEventOnOnePage) {
  const PlanChart chart = SampleChart();
  std::size_t marks = 0, onPageEnds = 0;
  for (const ChartApparatus& apparatus : chart.Apparatus) {
    marks += apparatus.Marks.size();
    for (const ChartMark& mark : apparatus.Marks)
      onPageEnds += mark.ReleaseDay == std::floor(mark.ReleaseDay) ? 1 : 0;
  }
  ASSERT_GT(onPageEnds, 0u);  // the sample has events on the stroke of a day
  for (const int daysPerPage : {1, 2, 3, 4, 8}) {
    SCOPED_TRACE(daysPerPage);
    std::size_t drawn = 0;
    for (const std::string& page : Pages(chart, daysPerPage))
      drawn += Count(page, "rx=\"3\"") - 3;  // less the legend's three
    EXPECT_EQ(drawn, marks);
  }
}

// A chart of any plan length up to Real's range, with any page length up
// to the largest integer: bounded pages, numbers a reader takes, no end
// without end.
TEST(ChartSvg, AnyLengthGivesBoundedPages) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(0, 1);
  const std::int64_t pageLengths[] = {0, 1, 3, 7, 1000, 2147483647, INT64_MAX};
  for (int trial = 0; trial < 120; ++trial) {
    PlanChart chart;
    chart.DailyFund = std::pow(10.0, -2 + 5 * exponent(random));
    chart.EndTime = trial == 0 ? 1.7e38 : std::pow(10.0, 38 * exponent(random));
    chart.Products.push_back({1, "P", {}});
    chart.Apparatus.push_back({1, "A", {}});
    if (trial % 3 == 0) {  // dated: working days Monday to Friday
      chart.DailyFund = 8;
      PlantCalendar calendar;
      calendar.StartDate = 20000;
      calendar.WorkingWeekdays = {true, true, true, true, true, false, false};
      chart.Calendar = calendar;
      ASSERT_FALSE(DatingRefusal(*chart.Calendar, chart.DailyFund));
    }
    for (int k = 0; k <= 4; ++k) {
      const Real release = chart.EndTime * k / 4;
      chart.Products[0].Batches.push_back(
          {static_cast<std::int16_t>(k + 1), release / 2, release, 0});
      chart.Apparatus[0].Marks.push_back(
          {RepairEvent::Service, release, chart.InDays(release), 1, 1, 1, release});
    }
    const std::int64_t daysPerPage =
        pageLengths[static_cast<std::size_t>(trial) % std::size(pageLengths)];
    SCOPED_TRACE(testing::Message() << chart.EndTime << " h, " << chart.DailyFund
                                    << " h a day, pages of " << daysPerPage);
    const ChartSvg svg(chart, daysPerPage);
    ASSERT_GE(svg.PageCount(), 1);
    EXPECT_EQ(svg.Limit() == ChartSvgLimit::TooManyPages, svg.PageCount() > kMostChartPages);
    for (const std::int64_t page : {std::int64_t{1}, svg.PageCount() / 2 + 1, svg.PageCount()}) {
      const std::string text = svg.Page(page);
      EXPECT_LT(text.size(), std::size_t{2} << 20);
      EXPECT_TRUE(text.ends_with("</svg>\n"));
      EXPECT_EQ(text.find("inf"), std::string::npos);
      EXPECT_EQ(text.find("nan"), std::string::npos);
      const std::size_t width = text.find("width=\"");
      EXPECT_LE(std::stod(text.substr(width + 7)), 32767);
      EXPECT_LE(Count(text, "<line"), 6000u);
    }
  }
}

// A page that would hold too many marks is refused before any is made;
// smaller pages hold them.
TEST(ChartSvg, APageTooLargeIsRefusedBeforehand) {
  PlanChart chart;
  chart.DailyFund = 1;
  chart.Products.push_back({1, "P", {}});
  chart.Apparatus.push_back({1, "A", {}});
  for (int k = 0; k < 400000; ++k) {
    chart.Apparatus[0].Marks.push_back({RepairEvent::Service, Real(k), Real(k), 1, 1, 1, Real(k)});
  }
  chart.EndTime = 400000;
  EXPECT_EQ(ChartSvg(chart, 0).Limit(), ChartSvgLimit::TooLarge);
  EXPECT_EQ(ChartSvg(chart, 100).Limit(), ChartSvgLimit::TooManyPages);
  const ChartSvg pages(chart, 1000);
  EXPECT_EQ(pages.Limit(), ChartSvgLimit::Fits);
  EXPECT_EQ(Count(pages.Page(7), "rx=\"3\"") - 3, 1000u);
}

}  // namespace
