// The chart of the dated sample plant: its working days keep their numbers
// and gain their dates, and the days off between two working days are shaded
// where the plan passes over them, in the SVG and on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_svg.h"
#include "chart/plan_chart.h"
#include "companion/companion_file.h"
#include "plant/data_file.h"
#include "support/plan_screen.h"
#include "support/screen_text.h"

namespace {

const std::string kDatedPlant = BATCHPLAN_SOURCE_DIR "/examples/plant/dated.dat";

void LoadDated(PlantData& plant) {
  ASSERT_EQ(ReadDataFile(plant, kDatedPlant), std::nullopt);
  ASSERT_EQ(ReadCompanionFile(plant, kDatedPlant), std::nullopt);
}

TEST(DatedChart, SvgDatesTheWorkingDaysAndShadesTheDaysOff) {
  PlantData plant;
  ASSERT_NO_FATAL_FAILURE(LoadDated(plant));
  PlanChart chart;
  ASSERT_FALSE(BuildPlanChart(plant, chart));
  const std::string svg = ChartSvg(chart, 0).Page(1);
  for (const char* text : {">11.01</text>", ">15.01</text>", ">22.02</text>", ">Даты</text>",
                           "<title>выходные 16.01.2027–17.01.2027</title>",
                           // The holiday alone between Monday and Wednesday.
                           "<title>выходные 23.02.2027</title>"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  // Working day 31 is 24.02.2027: the band of the holiday stands at its start.
  const std::size_t band = svg.find("<title>выходные 23.02.2027</title>");
  const std::size_t rect = svg.rfind("<rect x=\"", band);
  const double x = std::stod(svg.substr(rect + 9));
  const double day31 = 20 + 150 + 31 * 24.0;
  EXPECT_NEAR(x, day31 - 3, 0.01);

  // Without its calendar the same plant draws as it always did.
  plant.Calendar.reset();
  PlanChart undated;
  ASSERT_FALSE(BuildPlanChart(plant, undated));
  EXPECT_EQ(ChartSvg(undated, 0).Page(1).find("выходные"), std::string::npos);
}

TEST(DatedChart, TheScreenShowsTheDateUnderTheCursorAndShadesTheDaysOff) {
  PlanScreen user;
  ASSERT_NO_FATAL_FAILURE(LoadDated(user.Plant));
  std::string info;
  tui::Color ruler = 0, weekday = 0;
  std::string apparatusRow;
  // A shift of 8 h a column, a working day each: the cursor on column 5 is
  // hour 40, the end of working day 4 (Friday 15.01.2027); column 10 is
  // Monday 25.01.2027, after a weekend.
  user.Screen.Press(tui::Key::F9);
  for (int k = 0; k < 5; ++k) user.Screen.Press(tui::Key::Right);
  user.Screen.Then([&] {
    info = ScreenText(user.Screen, {1, 22}, 78);
    info.erase(info.find_last_not_of(' ') + 1);
    ruler = user.Screen.ColorAt({17 + 10, 2});
    weekday = user.Screen.ColorAt({17 + 9, 2});
    apparatusRow = ScreenText(user.Screen, {17, 7}, 12);
  });
  user.Run();
  // The events there follow, and the hint for the scale runs past the row.
  EXPECT_EQ(info, "Масштаб: смена 8 ч  Сутки: 5.0  Часы: 40.00  Дата: 15.01.2027 16:00  F2: TP 1");
  EXPECT_NE(ruler, weekday);
  EXPECT_EQ(apparatusRow, "·····TP···░·");
}

}  // namespace
