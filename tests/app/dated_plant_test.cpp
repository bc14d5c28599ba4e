// A plant with a calendar on the screen: the companion file read with the
// data file and written with it, a companion file that does not read shown
// with its line while the data file loads, and the dated reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plan_app_fixture.h"
#include "support/temporary_folder.h"

using tui::Key::Enter;

namespace {

namespace fs = std::filesystem;

class DatedPlantTest : public PlanAppTest {
 protected:
  void CopyDatedPlant() {
    CopyIn("examples/plant/dated.dat", "dated.dat");
    CopyIn("examples/plant/dated.plan.json", "dated.plan.json");
  }
};

TEST_F(DatedPlantTest, TheCalendarIsLoadedAndSavedWithTheDataFile) {
  CopyDatedPlant();
  screen_.Press(tui::Key::F3)
      .Type("dated")
      .Press(Enter)
      .Then([&] {
        ASSERT_TRUE(app_.State().Plant.Calendar);
        EXPECT_FALSE(app_.State().DataFile.HasUnsavedChanges(app_.State().Plant));
      })
      .Press(tui::Key::F2)
      .Type("copy")
      .Press(Enter);
  RunToQuit();
  EXPECT_EQ(ReadBytes("copy.plan.json"), ReadBytes("dated.plan.json"));
  EXPECT_EQ(ReadBytes("copy.dat"), ReadBytes("dated.dat"));
}

TEST_F(DatedPlantTest, ACompanionFileThatDoesNotReadIsShownAndTheDataFileLoads) {
  CopyDatedPlant();
  std::string text = ReadBytes("dated.plan.json");
  text.replace(text.find("2027-01-11"), 10, "2027-13-11");
  WriteBytes("dated.plan.json", text);
  screen_.Press(tui::Key::F3)
      .Type("dated")
      .Press(Enter)
      .Then([&] {
        EXPECT_TRUE(TitleIs("ОШИБКА ФАЙЛА"));
        EXPECT_TRUE(Shows("Ошибка в файле плана, строка 3"));
        EXPECT_TRUE(Shows("нужна дата ГГГГ-ММ-ДД"));
      })
      .Press(Enter)
      .Then([&] {
        EXPECT_EQ(app_.State().Plant.ApparatusCount, 3);
        EXPECT_FALSE(app_.State().Plant.Calendar);
        EXPECT_EQ(app_.State().DataFile.Name().substr(app_.State().DataFile.Name().size() - 9),
                  "dated.dat");
      })
      // A save keeps the file it could not read.
      .Press(tui::Key::F2)
      .Press(Enter)
      .Type("З");
  RunToQuit();
  EXPECT_EQ(ReadBytes("dated.plan.json"), text);
}

TEST_F(DatedPlantTest, TheCalendarPlanWithTheDatesTheCalendarAsksFor) {
  CopyDatedPlant();
  std::string text = ReadBytes("dated.plan.json");
  text.replace(text.find("\"DatedReports\": false"), 21, "\"DatedReports\": true");
  WriteBytes("dated.plan.json", text);
  screen_.Press(tui::Key::F3).Type("dated").Press(Enter).Press(tui::Key::AltF5).Press(Enter);
  RunToQuit();
  const std::string report = ReadBytes("dated.re");
  EXPECT_NE(report.find("|   146.00 |   18.3 | 01.02.2027 13:00 | 04.02.2027 10:00\r\n"),
            std::string::npos)
      << report;
}

}  // namespace
