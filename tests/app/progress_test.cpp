// The progress window of a long calculation, with a clock that moves 100 ms
// at every look, so that the window opens at the third look after the start
// (0.3 s). The plant has one apparatus with a service at every batch of its
// two products of 20000 batches: one row per batch step.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "plan_app_fixture.h"
#include "progress_window/progress_window.h"
#include "support/report_lines.h"
#include "text/cp866.h"
#include "tui/end_requested.h"

using tui::Key::Enter, tui::Key::Esc;

namespace {

constexpr int kBatches = 20000;

class ProgressTest : public PlanAppTest {
 protected:
  void SetUp() override {
    PlantData& plant = app_.State().Plant;
    plant.ProductCount = 2;
    plant.ApparatusCount = 1;
    plant.DailyFund = 24;
    for (int i = 1; i <= 2; ++i) {
      plant.ProductNames[i] =
          PadToWidth(std::string("P").append(std::to_string(i)), kProductNameWidth);
      plant.Products[i] = {
          .CycleTime = 1, .FirstBatchEnd = 1, .OutputVolume = kBatches - 1, .BatchSize = 1};
      plant.Apparatus[1].WorkTime[i] = 1;
    }
    plant.ApparatusNames[1] = PadToWidth("A1", kApparatusNameWidth);
    plant.Apparatus[1].ServiceInterval = 1;
    plant.Apparatus[1].RepairPeriod = 100000;
    plant.Apparatus[1].RepairCycle = 200000;
    app_.State().Clock = [now = std::chrono::steady_clock::time_point{}]() mutable {
      return now += std::chrono::milliseconds(100);
    };
  }

  // The first `length` cells of the progress window's text row, and its bar.
  std::string ProgressText(int length) const { return ScreenText(screen_, {13, 10}, length); }
  int FilledCells() const {
    int filled = 0;
    for (int x = 13; x < 67; ++x) filled += screen_.CellAt({x, 11}).Char == 0xDB ? 1 : 0;
    return filled;
  }
  Real RunHours() { return app_.State().Plant.Apparatus[1].RunHours; }
};

// The window opens at the look after 8192 batch steps (20 % of the plan);
// Esc asks, Esc on the question goes on, Esc again and Enter stop. A stopped
// calculation leaves everything as it was: the previous report under its
// name, the running hours, no running-hours question; a box says so.
TEST_F(ProgressTest, EscAsksAndAStoppedCalculationLeavesEverythingAsItWas) {
  WriteBytes("big.rez", "the previous report\r\n");
  screen_.Press(tui::Key::AltF9)
      .Type("big")
      .Press(Enter)
      .WhileBusy(true)
      .Then([&] {
        EXPECT_EQ(ProgressText(34), "Расчет ППР: продукт 1 из 2, 20 %  ");
        EXPECT_EQ(FilledCells(), 11);  // 0.2 of 54 cells
        EXPECT_TRUE(Shows("Esc - прервать расчет"));
        // The program's keys do nothing meanwhile: the status line shows none.
        EXPECT_FALSE(screen_.RowText(24).starts_with(" Alt-X")) << screen_.RowText(24);
      })
      .Type("x")  // dropped
      .Press(Esc)
      .WhileBusy(false)
      .Then([&] {
        EXPECT_TRUE(Shows("Прервать расчет?"));
        EXPECT_TRUE(Shows("Расчет ППР: продукт 1"));  // still under the question
        EXPECT_TRUE(screen_.RowText(24).starts_with(" F1 Помощь")) << screen_.RowText(24);
      })
      .Press(Esc)
      .WhileBusy(true)
      .Press(Esc)
      .WhileBusy(false)
      .Then([&] { EXPECT_TRUE(Shows("Прервать расчет?")); })
      .Press(Enter)
      .Then([&] {
        EXPECT_TRUE(TitleIs("РАСЧЕТ ПРЕРВАН"));
        EXPECT_TRUE(Shows("Расчет прерван, отчет не записан:"));
        EXPECT_TRUE(Shows("файл big.rez остался прежним."));
        EXPECT_TRUE(Shows("Наработка аппаратов не изменилась."));
        EXPECT_FALSE(Shows("Расчет ППР: продукт"));
        EXPECT_EQ(RunHours(), 0);
      })
      .Press(Enter)
      .Then([&] { EXPECT_TRUE(app_.GetDesktop().Children().empty()); });
  RunToQuit();
  EXPECT_EQ(RunHours(), 0);
  EXPECT_EQ(ReadBytes("big.rez"), "the previous report\r\n");
  EXPECT_EQ(program_.Seen, std::vector<std::string>{});
}

// Keys typed while the calculation runs are dropped, so that none answers
// the running-hours question; the window goes when the calculation ends. A
// stopped calendar plan writes no report.
TEST_F(ProgressTest, KeysTypedMeanwhileAreDroppedAndTheWindowGoes) {
  screen_.Press(tui::Key::AltF9)
      .Type("big")
      .Press(Enter)
      .WhileBusy(true)
      .Type("Y")
      .Press(Enter)
      .Then([&] { EXPECT_EQ(ProgressText(27), "Расчет ППР: продукт 1 из 2,"); })
      .WhileBusy(false)
      .Then([&] {
        EXPECT_TRUE(TitleIs("НАРАБОТКА АППАРАТОВ "));
        EXPECT_FALSE(Shows("Расчет ППР: продукт"));
        EXPECT_EQ(ScreenText(screen_, {14, kNameRow}, 2), "  ");
      })
      .Type("N")
      .Press(Enter)
      .Press(tui::Key::AltF5)
      .Type("plan")
      .Press(Enter)
      .WhileBusy(true)
      .Then([&] { EXPECT_EQ(ProgressText(37), "Расчет календарного плана: продукт 1 "); })
      .Press(Esc)
      .WhileBusy(false)
      .Press(Enter)
      .Then([&] {
        EXPECT_TRUE(TitleIs("РАСЧЕТ ПРЕРВАН"));
        EXPECT_TRUE(Shows("файл plan.re остался прежним."));
        EXPECT_FALSE(Shows("Наработка аппаратов"));
      })
      .Press(Enter);
  RunToQuit();
  EXPECT_EQ(ReportLines("big.rez").size(), 7u + 2u * kBatches + 6u + 1u);
  EXPECT_FALSE(std::filesystem::exists("plan.re"));
}

// The window stays while the report goes to the disk, saying so with a
// full bar, and Esc still asks then: "Нет" lets the report take its name,
// "Да" keeps the previous one and the running hours.
TEST_F(ProgressTest, WritingTheReportIsTheLastPhaseAndEscStillAsks) {
  PlantData& plant = app_.State().Plant;
  for (int i = 1; i <= 2; ++i) plant.Products[i].OutputVolume = 0;  // one batch each
  WriteBytes("small.rez", "the previous report\r\n");
  for (const bool stop : {false, true}) {
    screen_.Press(tui::Key::AltF9)
        .Type(stop ? "" : "small")
        .Press(Enter)
        .WhileBusy(true)
        .Then([&] {
          EXPECT_EQ(ProgressText(31), "Расчет ППР: Запись на диск...  ");
          EXPECT_EQ(FilledCells(), 54);
        })
        .Press(Esc)
        .WhileBusy(false)
        .Then([&] { EXPECT_TRUE(Shows("Прервать расчет?")); })
        .Press(stop ? Enter : Esc)
        .Then([&, stop] {
          EXPECT_TRUE(TitleIs(stop ? "РАСЧЕТ ПРЕРВАН" : "НАРАБОТКА АППАРАТОВ "));
          // Two batches from 0; stopped, the second calculation put its back.
          EXPECT_EQ(RunHours(), 2);
        });
    if (stop) {
      screen_.Press(Enter);
    } else {
      screen_.Then([&] { EXPECT_EQ(ReportLines("small.rez").size(), 7u + 2u + 6u + 1u); })
          .Type("Y")
          .Press(Enter);
    }
  }
  RunToQuit();
  EXPECT_EQ(RunHours(), 2);  // the first calculation's, kept by Y; the second changed none
  EXPECT_EQ(ReportLines("small.rez").size(), 7u + 2u + 6u + 1u);
}

// A request to end (SIGTERM) while the calculation runs is not dropped with
// the keys: it ends the program as in any loop, the report left unfinished.
TEST_F(ProgressTest, ARequestToEndIsNotDropped) {
  screen_.Press(tui::Key::AltF9)
      .Type("big")
      .Press(Enter)
      .WhileBusy(true)
      .Type("x")
      .Send(tui::Event::EndRequestBy(SIGTERM));
  try {
    app_.Run();
    ADD_FAILURE() << "the program went on";
  } catch (const tui::EndRequested& end) {
    EXPECT_EQ(end.Signal(), SIGTERM);
  }
  EXPECT_FALSE(std::filesystem::exists("big.rez"));
}

// A request to end that comes after the calculation's last look, while its
// window goes (a report being flushed and synced), leaves no destructor: it
// waits for the next look at the events, which ends the program with the
// rescue file written.
TEST_F(ProgressTest, ARequestToEndAsTheWindowGoesWaitsForTheNextLook) {
  app_.Init();
  {
    ProgressWindow progress(app_, Cp866("Расчет"), app_.State().Clock);
    for (int look = 0; look < 4; ++look) ASSERT_TRUE(progress.GoOn({1, 1, 0.5}));
    ASSERT_TRUE(Shows("Расчет: продукт 1 из 1, 50 %"));
    screen_.WhileBusy(true).Type("x").Send(tui::Event::EndRequestBy(SIGHUP)).WhileBusy(false);
  }
  EXPECT_TRUE(app_.GetDesktop().Children().empty());
  try {
    app_.PollEvent();
    ADD_FAILURE() << "the request to end was lost";
  } catch (const tui::EndRequested& end) {
    EXPECT_EQ(end.Signal(), SIGHUP);
    EXPECT_EQ(end.Report(), "batchplan: несохранённые данные записаны в batchplan.save.dat\n");
  }
}

}  // namespace
