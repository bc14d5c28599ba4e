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

// The filters' repairs take time: F2's capital repair after batch 8 of B
// (202 h) takes 10 h, and batch 10 of B waits 3 h before its load at 200 h.
TEST(DatedChart, RepairsAsLongAsTheyTakeAndTheWaitsOfTheLoads) {
  PlantData plant;
  ASSERT_NO_FATAL_FAILURE(LoadDated(plant));
  PlanChart chart;
  ASSERT_FALSE(BuildPlanChart(plant, chart));
  const ChartBatch& waited = chart.Products[1].Batches[9];
  EXPECT_EQ(waited.LoadTime, 200);
  EXPECT_EQ(waited.Wait, 3);
  const std::string svg = ChartSvg(chart, 0).Page(1);
  for (const char* text :
       {"<title>ожидание 3 ч</title>", "<title>KP 10 ч</title>", "<title>TP 6 ч</title>"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  // 24 px a working day of 8 h: the wait from 197 h to 200 h, the block from 202 h to 212 h.
  const auto xOf = [&](const std::string& title) {
    const std::size_t rect = svg.rfind("<rect x=\"", svg.find(title));
    return std::stod(svg.substr(rect + 9));
  };
  EXPECT_NEAR(xOf("<title>ожидание 3 ч</title>"), 170 + 197 * 3.0, 0.01);
  EXPECT_NE(svg.find("width=\"30\" height=\"8\" fill=\"#e63946\""), std::string::npos);

  // The same at the scale of an hour a column on the screen: "KP" and 8 blank
  // columns in its colour on F2's row, "~" over the 3 h before the load on B's.
  PlanScreen user;
  ASSERT_NO_FATAL_FAILURE(LoadDated(user.Plant));
  std::string productRow, apparatusRow;  // a byte a cell, code page 866
  std::vector<tui::Color> colors;
  user.Screen.Press(tui::Key::F9);
  user.Screen.Type("+");
  user.Screen.Press(tui::Key::Home);
  for (int k = 0; k < 215; ++k) user.Screen.Press(tui::Key::Right);
  user.Screen.Then([&] {
    for (int x = 17; x < 79; ++x) {
      productRow += static_cast<char>(user.Screen.CellAt({x, 4}).Char);
      apparatusRow += static_cast<char>(user.Screen.CellAt({x, 7}).Char);
      colors.push_back(user.Screen.ColorAt({x, 7}));
    }
  });
  user.Run();
  const std::size_t kp = apparatusRow.find("KP");
  ASSERT_NE(kp, std::string::npos) << Cp866ToUtf8(apparatusRow);
  ASSERT_LT(kp + 10, colors.size());
  EXPECT_EQ(apparatusRow.substr(kp, 10), "KP        ");
  EXPECT_EQ(colors[kp + 9], colors[kp]);
  EXPECT_NE(colors[kp + 10], colors[kp]);
  const std::size_t wait = productRow.find("~~~");
  ASSERT_NE(wait, std::string::npos) << Cp866ToUtf8(productRow);
  EXPECT_EQ(wait + 5, kp);
  EXPECT_EQ(productRow.find('~', wait + 3), std::string::npos);
}

}  // namespace
