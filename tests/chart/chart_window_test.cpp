// The chart window on the headless screen: the sample at the scale that fits
// and one coarser, the cursor and scrolling keys, and a plan that cannot be
// laid out, which shows the error box and opens nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "chart/plan_chart.h"
#include "chart_window/chart_view.h"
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

// ASSERT_EQ needs a function returning void, which is why the plant is filled in place. A failure
// here leaves only this helper; the calling test runs on.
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
          "║R1             │···TO·TP··■2■·····KP··                                        ▒",
          "║F1             │···········TP·········                                        ▒",
          "║F2             │·····TP········TP·····                                        ▒",
          "║                                                                              ▒",
      }));
  EXPECT_EQ(coarser,
            (std::vector<std::string>{
                "║A              │██████                                                        ■",
                "║B              │      ▓▓▓                                                     ▒",
                "║R1             │·■5■■■■■··                                                    ▒",
                "║F1             │····TP····                                                    ▒",
                "║F2             │··TP··TP··                                                    ▒",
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
  // Reads the status line at the bottom of the window without its trailing blanks. On a blank line
  // find_last_not_of gives npos, npos + 1 wraps to 0 and the text becomes empty.
  const auto info = [&] {
    std::string text = ScreenText(user.Screen, {1, 22}, 60);
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  user.Screen.Press(tui::Key::F9).Then([&] { start = info(); });
  // Two columns of 8 hours are 16 hours, and 16 / 20 gives day 0.8.
  user.Screen.Press(tui::Key::Right).Press(tui::Key::Right).Then([&] { moved = info(); });
  // End goes to the column after the last bar: column 21 starts at 21 * 8 = 168 hours, which is
  // day 8.4, while the plan itself ends at 162.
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
  // The cursor at hour 162 stands in the last of the 62 chart columns, so the view starts at hour
  // 101. A's bar shows its remaining 19 hours up to 120, where the ruler has day 6.
  EXPECT_EQ(
      scrolled,
      (std::vector<std::string>{
          "║Сутки          │                   6                   7                   8  \x1E",
          "║A              │███████████████████                                           ■",
      }));
}

// More rows than the window holds: Down and the wheel scroll them, the
// ruler stays.
// Events closer than their letters' width are one group mark (in the
// colour of the strongest, with the number of events); the last row names
// the events of each apparatus in the cursor's column.
TEST(ChartWindow, TheLastRowNamesTheEventsUnderTheCursor) {
  PlanScreen user;
  LoadSample(user);
  std::vector<std::string> info;
  tui::Color group = 0;
  const auto note = [&] {
    std::string text = ScreenText(user.Screen, {1, 22}, 78);
    info.push_back(text.erase(text.find_last_not_of(' ') + 1));
  };
  user.Screen.Press(tui::Key::F9).Then([&] { group = user.Screen.CellAt({27, 5}).Attr; });
  for (int i = 0; i < 10; ++i) user.Screen.Press(tui::Key::Right);
  user.Screen.Then(note).Press(tui::Key::Right).Then(note).Press(tui::CharKey('-')).Then(note);
  user.Run();
  EXPECT_EQ(group, 0x30);  // the colour of a service, the strongest of the two
  EXPECT_EQ(info, (std::vector<std::string>{
                      "Масштаб: смена 8 ч  Сутки: 4.0  Часы: 80.00  R1: TO 1  +/- масштаб",
                      "Масштаб: смена 8 ч  Сутки: 4.4  Часы: 88.00  F1: TP 1  +/- масштаб",
                      "Масштаб: 1 сутки  Сутки: 4.0  Часы: 80.00  R1: TO 1  F1: TP 1  +/- масштаб",
                  }));
}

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

// The number after `label` in a row of the window.
double NumberAfter(const std::string& row, const std::string& label) {
  const std::size_t at = row.find(label);
  return at == std::string::npos ? std::nan("")
                                 : std::strtod(row.c_str() + at + label.size(), nullptr);
}

// The day numbers of the ruler row, which must rise from left to right; a
// number cut by the window's side is left out.
std::vector<double> RulerDays(const std::string& ruler) {
  std::istringstream numbers(ruler.back() == ' ' ? ruler : ruler.substr(0, ruler.rfind(' ')));
  std::vector<double> days;
  for (std::string word; numbers >> word;) days.push_back(std::strtod(word.c_str(), nullptr));
  return days;
}

// Plans of any length up to Real's range, at every scale from the week to
// the hour: End reaches the last release, the ruler holds rising day
// numbers within the plan, and every frame is drawn in bounded work (a plan
// of 10^12 h at the week scale once never ended its ruler).
TEST(ChartWindow, PlansOfAnyLengthReachTheirEndAtEveryScale) {
  const double kLargest = std::numeric_limits<double>::max();
  for (const double cycle : {10.0, 1e6, 1e9, 1e12, 1e15, 1e100, 1e300, kLargest / 4}) {
    SCOPED_TRACE(cycle);
    PlanScreen user;
    PlantData& plant = user.Plant;
    plant.ProductCount = 1;
    plant.ApparatusCount = 1;
    plant.DailyFund = 24;
    plant.ProductNames[1] = PadToWidth("P", kProductNameWidth);
    plant.Products[1] = {
        .CycleTime = cycle, .FirstBatchEnd = cycle, .OutputVolume = 7, .BatchSize = 1};
    plant.ApparatusNames[1] = PadToWidth("A", kApparatusNameWidth);
    plant.Apparatus[1].WorkTime[1] = 1;
    plant.Apparatus[1].ServiceInterval = 1;
    plant.Apparatus[1].RepairPeriod = 2;
    plant.Apparatus[1].RepairCycle = 4;
    PlanChart chart;
    ASSERT_EQ(BuildPlanChart(plant, chart), std::nullopt);
    const double endDays = chart.InDays(chart.EndTime);
    struct Seen {
      std::string Ruler, Marks, Info;
      tui::Color LastMark;
    };
    std::vector<Seen> seen;
    const auto note = [&] {
      // The colour of the row's last mark, drawn as letters or in a group.
      int x = 78;
      while (x > 16 &&
             (user.Screen.CellAt({x, 4}).Char == 0xFA || user.Screen.CellAt({x, 4}).Char == ' '))
        --x;
      seen.push_back({ScreenText(user.Screen, {17, 2}, 62), ScreenText(user.Screen, {0, 4}, 80),
                      ScreenText(user.Screen, {0, 22}, 80), user.Screen.CellAt({x, 4}).Attr});
    };
    user.Screen.Press(tui::Key::F9);
    for (int i = 0; i < 4; ++i) user.Screen.Press(tui::CharKey('-'));
    user.Screen.Press(tui::Key::End).Then(note);
    for (int i = 0; i < 3; ++i)
      user.Screen.Press(tui::CharKey('+')).Press(tui::Key::End).Then(note);
    user.Screen.Press(tui::Key::Home).Then(note);
    user.Run();
    ASSERT_EQ(seen.size(), 5u);
    for (std::size_t k = 0; k < seen.size(); ++k) {
      SCOPED_TRACE(seen[k].Info);
      const std::vector<double> days = RulerDays(seen[k].Ruler);
      ASSERT_FALSE(days.empty()) << seen[k].Ruler;
      for (std::size_t i = 1; i < days.size(); ++i)
        EXPECT_LT(days[i - 1], days[i]) << seen[k].Ruler;
      EXPECT_LE(days.back(), endDays * 1.05) << seen[k].Ruler;
      const double cursorDays = NumberAfter(seen[k].Info, "Сутки: ");
      if (k + 1 < seen.size()) {
        // Within a column of it: a week, a day, a shift, an hour, or more
        // where the scale's columns are widened.
        const double columnDays = std::max(7.0 / (k == 0   ? 1
                                                  : k == 1 ? 7
                                                  : k == 2 ? 21
                                                           : 168),
                                           endDays / (ChartView::kMaxColumns - 2));
        EXPECT_NEAR(cursorDays, endDays, columnDays + endDays * 1e-5) << seen[k].Info;
        // The last release, a capital repair, at the end of the apparatus's row.
        EXPECT_EQ(seen[k].LastMark, 0x4F) << seen[k].Marks;
      } else {
        EXPECT_EQ(cursorDays, 0) << seen[k].Info;
      }
    }
  }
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
                           "ОШИБКА В ДАННЫХ | Ошибка! Меж.рем. период=0 | \"Аппарат\"F1",
                           "desktop",
                       }));
}

}  // namespace
