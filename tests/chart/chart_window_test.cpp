// The chart window on the headless screen: the sample at the scale that fits
// and one coarser, the cursor and scrolling keys, and a plan that cannot be
// laid out, which shows the error box and opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plant/data_file.h"
#include "support/plan_screen.h"
#include "support/screen_text.h"

namespace {

// Screen rows `first`..`last` as UTF-8.
std::vector<std::string> Rows(const tui::HeadlessBackend& screen, int first, int last) {
  std::vector<std::string> rows;
  for (int y = first; y <= last; ++y) rows.push_back(ScreenText(screen, {0, y}, 80));
  return rows;
}

void LoadSample(PlanScreen& user) {
  ASSERT_EQ(ReadDataFile(user.Plant, BATCHPLAN_SOURCE_DIR "/examples/plant/sample.dat"),
            std::nullopt);
}

TEST(ChartWindow, ShowsTheSampleAtTwoScales) {
  PlanScreen user;
  LoadSample(user);
  const PlantData before = user.Plant;
  std::vector<std::string> fitting, coarser;
  user.Screen.Press(tui::Key::F9).Then([&] { fitting = Rows(user.Screen, 1, 8); });
  user.Screen.Press(tui::CharKey('-')).Then([&] { coarser = Rows(user.Screen, 3, 8); });
  user.Run();
  EXPECT_EQ(
      fitting,
      (std::vector<std::string>{
          "╔═[■]═════════════════════════  ДИАГРАММА ПЛАНА  ══════════════════════════════╗",
          "║Сутки          │0           5                                                 \x1E",
          "║A              │███████████████                                               ■",
          "║B              │               ▓▓▓▓▓▓                                         ▒",
          "║R1             │···ТО·ТП··ТОТО····КП··                                        ▒",
          "║F1             │···········ТП·········                                        ▒",
          "║F2             │·····ТП········ТП·····                                        ▒",
          "║                                                                              ▒",
      }));
  EXPECT_EQ(coarser,
            (std::vector<std::string>{
                "║A              │██████                                                        ■",
                "║B              │      ▓▓▓                                                     ▒",
                "║R1             │·ОТПОТОКП·                                                    ▒",
                "║F1             │····ТП····                                                    ▒",
                "║F2             │··ТП··ТП··                                                    ▒",
                "║                                                                              ▒",
            }));
  // The chart computes on a copy: the running hours stay.
  for (int j = 1; j <= before.ApparatusCount; ++j) {
    EXPECT_EQ(user.Plant.Apparatus[j].RunHours, before.Apparatus[j].RunHours);
  }
}

TEST(ChartWindow, CursorKeysMoveAlongTheTimeLineAndScroll) {
  PlanScreen user;
  LoadSample(user);
  std::string start, moved, atEnd, hourly;
  std::vector<std::string> scrolled;
  const auto info = [&] {
    std::string text = ScreenText(user.Screen, {1, 22}, 60);
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  user.Screen.Press(tui::Key::F9).Then([&] { start = info(); });
  user.Screen.Press(tui::Key::Right).Press(tui::Key::Right).Then([&] { moved = info(); });
  user.Screen.Press(tui::Key::End).Then([&] { atEnd = info(); });
  user.Screen.Press(tui::CharKey('+')).Then([&] {
    hourly = info();
    scrolled = Rows(user.Screen, 2, 3);
  });
  user.Run();
  EXPECT_EQ(start, "Масштаб: смена 8 ч  Сутки: 0.0  Часы: 0.00  +/- масштаб");
  EXPECT_EQ(moved, "Масштаб: смена 8 ч  Сутки: 0.8  Часы: 16.00  +/- масштаб");
  EXPECT_EQ(atEnd, "Масштаб: смена 8 ч  Сутки: 8.4  Часы: 168.00  +/- масштаб");
  // At an hour a column the cursor keeps its time as far as the plan goes
  // (its last release), and the view follows it.
  EXPECT_EQ(hourly, "Масштаб: 1 ч  Сутки: 8.1  Часы: 162.00  +/- масштаб");
  EXPECT_EQ(
      scrolled,
      (std::vector<std::string>{
          "║Сутки          │                   6                   7                   8  \x1E",
          "║A              │███████████████████                                           ■",
      }));
}

// More rows than the window holds: Down and the wheel scroll them, the
// ruler stays.
TEST(ChartWindow, RowsScrollByKeyAndWheel) {
  PlanScreen user;
  LoadSample(user);
  user.Plant.ApparatusCount = 30;
  for (int j = 4; j <= 30; ++j) {
    user.Plant.Apparatus[j] = user.Plant.Apparatus[3];
    user.Plant.ApparatusNames[j] =
        PadToWidth(std::string("P").append(std::to_string(j)), kApparatusNameWidth);
  }
  std::vector<std::string> labels;
  const auto firstRows = [&] {
    labels.push_back(ScreenText(user.Screen, {1, 2}, 5) + "|" + ScreenText(user.Screen, {1, 3}, 5));
  };
  user.Screen.Press(tui::Key::F9).Then(firstRows);
  user.Screen.Press(tui::Key::Down).Then(firstRows);
  user.Screen.WheelDown({40, 10}).Then(firstRows);
  user.Screen.WheelUp({40, 10}).Then(firstRows);
  user.Screen.Press(tui::Key::Up).Press(tui::Key::Up).Then(firstRows);
  user.Run();
  EXPECT_EQ(labels, (std::vector<std::string>{"Сутки|A    ", "Сутки|B    ", "Сутки|F2   ",
                                              "Сутки|B    ", "Сутки|A    "}));
}

TEST(ChartWindow, APlanThatCannotBeLaidOutShowsTheErrorBoxAndNoWindow) {
  PlanScreen user;
  LoadSample(user);
  user.Plant.Apparatus[2].RepairPeriod = 0;
  user.Screen.Press(tui::Key::F9);
  user.Note();
  user.Screen.Press(tui::Key::Esc);
  user.Note();
  user.Run();
  EXPECT_EQ(user.Seen, (std::vector<std::string>{
                           "ОШИБКА ВВОДА | Ошибка! Меж.рем. период=0 | \"Аппарат\"F1",
                           "desktop",
                       }));
}

}  // namespace
