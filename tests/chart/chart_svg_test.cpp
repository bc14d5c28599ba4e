// The chart as SVG: the worked example's document against its golden file,
// well-formed for an XML parser and drawn by a stock renderer, whole and in
// pages; names escaped.
#include "chart/chart_svg.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

TEST(ChartSvg, TheWorkedExampleAsItsGoldenFile) {
  const std::vector<std::string> pages = ChartSvgPages(SampleChart(), 0);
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
  const std::vector<std::string> pages = ChartSvgPages(chart, 3);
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

}  // namespace
