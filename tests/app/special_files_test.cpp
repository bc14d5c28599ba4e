// Names that lead to no ordinary file, met through the program's own
// requests: a FIFO, a device, a read-only data file. Each gets the error box
// of its operation at once (none waits on the file) and loses nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "plan_app_fixture.h"
#include "support/temporary_folder.h"

using tui::Key::Enter, tui::Key::Esc;

namespace fs = std::filesystem;

namespace {

class SpecialFilesTest : public PlanAppTest {
 protected:
  void ExpectBox(const std::string& text, const std::string& name) {
    EXPECT_TRUE(TitleIs("ОШИБКА ФАЙЛА"));
    EXPECT_TRUE(Shows(text)) << text;
    EXPECT_TRUE(Shows(name)) << name;
  }
};

TEST_F(SpecialFilesTest, FifosAndDevicesAreRefusedWithoutWaiting) {
  mkfifo("fifo.dat", 0666);
  mkfifo("fifo.rez", 0666);
  fs::create_symlink("/dev/zero", "zero.dat");
  app_.State().Plant.DailyFund = 20;
  app_.State().DataFile.Take(app_.State().Plant, "");  // nothing unsaved: F3 asks no question
  screen_.Press(tui::Key::F3)
      .Type("fifo")
      .Press(Enter)
      .Then([&] { ExpectBox("Ошибка считывания", "Число апп, прод, сут.фонд"); })
      .Press(Enter)
      .Press(tui::Key::F3)
      .Type("Н")  // the failed reading changed the plant: "Не сохранять"
      .Type("zero")
      .Press(Enter)
      .Then([&] { ExpectBox("Ошибка считывания", "Число апп, прод, сут.фонд"); })
      .Press(Enter)
      .Press(tui::Key::F4)
      .Type("zero")
      .Press(Enter)
      .Press(Enter)
      .Then([&] {
        ExpectBox("Ошибка открытия файла", "zero.dat");
        EXPECT_TRUE(Shows("это не обычный файл"));
      })
      .Press(Enter)
      .Press(tui::Key::F2)
      .Type("fifo")
      .Press(Enter)
      .Type("З")  // replacing the existing name, asked first
      .Then([&] { ExpectBox("Ошибка записи файла", "fifo.dat"); })
      .Press(Enter)
      .Press(tui::Key::AltF9)
      .Type("fifo")
      .Press(Enter)
      .Then([&] { ExpectBox("Ошибка записи файла", "fifo.rez"); })
      .Press(Enter)
      .Then([&] { EXPECT_TRUE(TitleIs("НАРАБОТКА АППАРАТОВ ")); })
      .Press(Esc);
  RunToQuit();
  EXPECT_TRUE(fs::is_fifo("fifo.dat"));
  EXPECT_TRUE(fs::is_fifo("fifo.rez"));
  EXPECT_TRUE(fs::is_symlink("zero.dat"));
  EXPECT_EQ(app_.State().WindowCount, 0);
}

// Refused also when the program runs as the superuser.
TEST_F(SpecialFilesTest, AReadOnlyDataFileIsNotSavedOver) {
  CopyIn("examples/plant/sample.dat", "sample.dat");
  WriteBytes("locked.dat", "old contents");
  chmod("locked.dat", 0444);
  screen_.Press(tui::Key::F3)
      .Type("sample")
      .Press(Enter)
      .Press(tui::Key::F2)
      .Type("locked")
      .Press(Enter)
      .Type("З")  // replacing another existing file, asked first
      .Then([&] { ExpectBox("Ошибка записи файла", "locked.dat"); })
      .Press(Enter);
  RunToQuit();
  EXPECT_EQ(ReadBytes("locked.dat"), "old contents");
  EXPECT_EQ(fs::status("locked.dat").permissions(), fs::perms(0444));
}

}  // namespace
