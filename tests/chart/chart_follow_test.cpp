// The chart window follows the plant on the headless screen: a load, a change
// in a dialog and the running hours kept after a repair calculation each build
// it again (it then shows what a chart opened afresh shows); its top frame edge
// names the data file and its bottom edge the running hours it starts from; a
// plant whose plan no longer lays out leaves it marked out of date.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plant/data_file.h"
#include "plant/plant_data.h"
#include "support/plan_screen.h"
#include "support/scratch_folder.h"
#include "support/screen_text.h"

namespace fs = std::filesystem;

namespace {

TEST(ChartWindow, FollowsThePlantAndSaysWhatItShows) {
  ScratchFolder folder;
  fs::copy_file(BATCHPLAN_SOURCE_DIR "/examples/plant/sample.dat", "sample.dat");
  PlantData other;
  ASSERT_EQ(ReadDataFile(other, "sample.dat"), std::nullopt);
  other.Products[1].CycleTime = 30;
  ASSERT_EQ(WriteDataFile(other, "other.dat"), std::nullopt);
  PlanScreen user;
  struct Look {
    std::string Top, Runs, Last;
  };
  std::vector<Look> seen;
  const auto look = [&] {
    user.Screen.Then([&] {
      // The bottom frame edge up to the blank after its note.
      const std::string bottom = ScreenText(user.Screen, {1, 23}, 76);
      seen.push_back({ScreenText(user.Screen, {0, 1}, 80),
                      ScreenText(user.Screen, {1, 3}, 78) + ScreenText(user.Screen, {1, 5}, 78),
                      bottom});
    });
  };
  // Each step, then the chart as it stands, then a chart opened afresh
  // over it (closed again).
  const auto stepThenCompare = [&](const std::function<void()>& step) {
    step();
    look();
    user.Screen.Press(tui::Key::F9);
    look();
    user.Screen.Press(tui::Key::AltF3);
  };
  user.Screen.Press(tui::Key::F3).Type("sample").Press(tui::Key::Enter).Press(tui::Key::F9);
  look();
  stepThenCompare([&] {  // the hours after the calculation kept
    user.Screen.Press(tui::Key::AltF9)
        .Type("r")
        .Press(tui::Key::Enter)
        .Type("Y")
        .Press(tui::Key::Enter);
  });
  stepThenCompare([&] {  // a longer cycle of product A
    user.Screen.Press(tui::Key::F7).Press(tui::Key::Tab).Type("30").Press(tui::Key::Enter);
    user.Screen.Press(tui::Key::Esc);
  });
  stepThenCompare([&] {  // another file, after "Не сохранять"
    user.Screen.Press(tui::Key::F3).Type("Н").Type("other").Press(tui::Key::Enter);
  });
  user.Screen.Then([&] { user.Plant.Apparatus[2].RepairPeriod = 0; }).Press(tui::Key::Right);
  look();
  user.Run();
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_NE(seen[0].Top.find("ДИАГРАММА ПЛАНА"), std::string::npos) << seen[0].Top;
  EXPECT_NE(seen[0].Top.find(" sample.dat "), std::string::npos) << seen[0].Top;
  EXPECT_TRUE(seen[0].Last.ends_with("Наработка из файла")) << seen[0].Last;
  for (std::size_t k = 1; k + 1 < seen.size(); k += 2) {
    SCOPED_TRACE(k);
    EXPECT_EQ(seen[k].Runs, seen[k + 1].Runs);
    EXPECT_EQ(seen[k].Top, seen[k + 1].Top);
    EXPECT_EQ(seen[k].Last, seen[k + 1].Last);
    EXPECT_NE(seen[k].Runs, seen[k - (k == 1 ? 1 : 2)].Runs);
  }
  EXPECT_TRUE(seen[1].Last.ends_with("Наработка после расчета ППР")) << seen[1].Last;
  EXPECT_TRUE(seen[3].Last.ends_with("Наработка после расчета ППР")) << seen[3].Last;
  EXPECT_NE(seen[5].Top.find(" other.dat "), std::string::npos) << seen[5].Top;
  EXPECT_TRUE(seen[5].Last.ends_with("Наработка из файла")) << seen[5].Last;
  EXPECT_EQ(seen[7].Runs, seen[5].Runs);
  EXPECT_TRUE(seen[7].Last.ends_with("УСТАРЕЛА (F9 - причина)")) << seen[7].Last;
}

}  // namespace
