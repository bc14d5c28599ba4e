// Enter on a focused Cancel presses Cancel in every kind of dialog the
// program has: nothing is stored, written or opened. Shift-Tab twice from
// the first control reaches Cancel (the last two are Cancel and Ok).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plan_app_fixture.h"
#include "plant/data_file.h"

using tui::Key::Enter, tui::Key::ShiftTab;

namespace {

class FocusedButtonTest : public PlanAppTest {
 protected:
  void SetUp() override {
    CopyIn("examples/plant/sample.dat", "sample.dat");
    sample_ = ReadBytes("sample.dat");
  }
  tui::HeadlessBackend& EnterOnCancel() {
    return screen_.Press(ShiftTab).Press(ShiftTab).Press(Enter);
  }

  std::string sample_;
};

TEST_F(FocusedButtonTest, SaveRequestLeavesTheFileByteIdentical) {
  screen_.Press(tui::Key::F3).Type("sample").Press(Enter);
  screen_.Press(tui::Key::F2).Then([&] { EXPECT_TRUE(Shows("sample")); });
  EnterOnCancel().Then([&] { EXPECT_TRUE(app_.GetDesktop().Children().empty()); });
  // The plant changes after loading, so an overwrite would show.
  screen_.Press(tui::Key::F6).Type("2").Press(Enter);
  screen_.Press(tui::Key::F2);
  EnterOnCancel();
  RunToQuit();
  EXPECT_EQ(ReadBytes("sample.dat"), sample_);
}

TEST_F(FocusedButtonTest, DataDialogStoresNothing) {
  ASSERT_FALSE(ReadDataFile(app_.State().Plant, "sample.dat"));
  const Real before = app_.State().Plant.DailyFund;
  screen_.Press(tui::Key::F6).Type("5");
  EnterOnCancel();
  RunToQuit();
  EXPECT_EQ(app_.State().Plant.DailyFund, before);
}

// Cancel keeps the type chosen last (a data file), and the file opens as one.
TEST_F(FocusedButtonTest, FileTypeDialogKeepsTheLastType) {
  screen_.Press(tui::Key::F4).Type("sample").Press(Enter).Then([&] {
    EXPECT_TRUE(Shows("Файл данных"));
  });
  screen_.Press(tui::Key::Down);
  EnterOnCancel();
  RunToQuit();
  EXPECT_EQ(app_.State().ViewedFileKind, FileKind::Data);
  EXPECT_EQ(app_.State().WindowCount, 1);
}

TEST_F(FocusedButtonTest, RunHoursQuestionKeepsTheLastAnswer) {
  ASSERT_FALSE(ReadDataFile(app_.State().Plant, "sample.dat"));
  screen_.Press(tui::Key::AltF9).Type("r").Press(Enter).Then([&] {
    EXPECT_TRUE(TitleIs("НАРАБОТКА АППАРАТОВ "));
  });
  screen_.Type("N");
  EnterOnCancel();
  RunToQuit();
  EXPECT_EQ(app_.State().RunHoursAnswer, "");
}

// The error box has Ok alone: Tab keeps it focused and Enter closes the box.
TEST_F(FocusedButtonTest, ErrorBoxClosesOnEnterAfterTab) {
  screen_.Press(tui::Key::F3).Type("missing").Press(Enter).Then([&] {
    EXPECT_TRUE(TitleIs("ОШИБКА ВВОДА"));
  });
  screen_.Press(tui::Key::Tab).Press(Enter).Then([&] { EXPECT_TRUE(TitleIs("ЗАПРОС ФАЙЛА")); });
  EnterOnCancel();
  RunToQuit();
  EXPECT_EQ(app_.State().Plant.ApparatusCount, 0);
}

}  // namespace
