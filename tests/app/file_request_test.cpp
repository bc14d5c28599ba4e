// The file requests as a user meets them: names found and missing, the
// extension rules, the file type dialog, saving, a report put back after a
// write that did not end, and both calculations on the sample plant
// compared byte for byte with their reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plan_app_fixture.h"
#include "plant/data_file.h"
#include "support/unfinished_write.h"
#include "text/cp866.h"

using tui::Key::Down, tui::Key::Enter, tui::Key::Esc;

namespace fs = std::filesystem;

namespace {

// Plays scripted keys against the program on a test screen and compares what the user would see,
// the application's state and the files left in the folder. Press, Type and Then only queue steps;
// the queue is played when the application runs, so files and starting state have to be in place
// before that. Checks inside Then see the screen at that point of the script, while checks after
// the run see the final state. Most tests drive the fixture's own application, but the extension
// table builds a new one for each row.
const std::string kSamplePlant = "examples/plant/sample.dat";

class FileRequestTest : public PlanAppTest {
 protected:
  // The screen row of radio button `index` of the file type dialog.
  static int TypeRow(int index) { return 9 + index; }

  void ExpectNotFoundBox() {
    EXPECT_TRUE(TitleIs("ОШИБКА ВВОДА"));
    EXPECT_EQ(ScreenText(screen_, {13, kPromptRow}, 23), "Ошибка ввода переменной");
    EXPECT_EQ(ScreenText(screen_, {13, kPromptRow + 1}, 16), "\"Файл не найден\"");
  }
  // The file request's input line shows `name`.
  void ExpectName(const std::string& name) {
    EXPECT_TRUE(TitleIs("ЗАПРОС ФАЙЛА"));
    // Reads one cell more than the name and expects it blank, so a longer name with the same start
    // fails: "sample" is compared over 7 cells. The length is in bytes, which equals cells only
    // for ASCII names.
    EXPECT_EQ(ScreenText(screen_, {14, kNameRow}, static_cast<int>(name.size()) + 1), name + " ");
  }
};

// Kind 1 with the extension rules: which typed names find which files.
TEST_F(FileRequestTest, OpenLooksForTheNameWithDatAppended) {
  const struct {
    const char* present;  // the sample plant under this name
    const char* typed;
    bool found;
  } cases[] = {
      {"sample.dat", "sample", true},
      {"x.dat", "x.dat", true},       // typed with its extension
      {"x.DAT", "x.DAT", true},       // in any letter case
      {"x.dat.dat", "x.dat", false},  // not looked for as x.dat.dat
      {"x.rez.dat", "x.rez", true},   // another extension is part of the name
      {"sample.dat", "sub/sample", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.present) + " <- " + c.typed);
    // Each row needs its own folder: the x.dat of the second row would otherwise be found by the
    // fourth, which expects "x.dat" to fail.
    ScratchFolder folder;
    CopyIn(kSamplePlant, c.present);
    // A new application for each row starts with no plant and no name typed, so the count of 0
    // expected after a failed open can't be spoiled by an earlier load.
    PlanApp app(screen_);
    screen_.Press(tui::Key::F3).Type(c.typed).Press(Enter);
    // A failed open needs extra keys: Enter closes the error box, the request returns, and Esc
    // leaves it so that the quit keys reach the program.
    if (!c.found) {
      screen_.Then([&] { ExpectNotFoundBox(); })
          .Press(Enter)
          .Then([&] { ExpectName(c.typed); })  // asked again, showing the name typed
          .Press(Esc);
    }
    PressQuit(screen_, app);
    app.Run();
    EXPECT_EQ(app.State().Plant.ApparatusCount, c.found ? 3 : 0);
    // The name is kept as typed, not as looked up: "sample" stays "sample" although sample.dat was
    // loaded, and a name that was not found is kept too.
    EXPECT_EQ(app.State().FileNameBuffer, c.typed);
  }
}

TEST_F(FileRequestTest, ViewAndEditRunTheTypeDialogAgainOnEveryRepeat) {
  for (const tui::KeyCode key : {tui::Key::F4, tui::Key::F5}) {
    SCOPED_TRACE(key);
    screen_.Press(key)
        .Type("missing")
        .Press(Enter)
        .Then([&] { EXPECT_TRUE(TitleIs("ТИП ФАЙЛА")); })
        .Press(Enter)
        .Then([&] { ExpectNotFoundBox(); })
        .Press(Enter)
        .Then([&] { ExpectName("missing"); })
        .Press(Enter)
        .Then([&] { EXPECT_TRUE(TitleIs("ТИП ФАЙЛА")); })
        .Press(Esc)  // the type is kept, the name still not found
        .Then([&] { ExpectNotFoundBox(); })
        .Press(Enter)
        .Press(Esc);
  }
  // Both rounds are queued before this run, so a callback above must not hold a reference to the
  // loop's key, which no longer exists when the callback runs.
  RunToQuit();
  EXPECT_TRUE(app_.GetDesktop().Children().empty());
}

// The type dialog opens on the kind chosen last (first: the data file).
TEST_F(FileRequestTest, TypeDialogOpensOnTheKindChosenLastAndCancelKeepsIt) {
  CopyIn(kSamplePlant, "sample.dat");
  CopyIn("tests/fixtures/schedule/worked_example.rez", "sample.rez");
  CopyIn("tests/fixtures/calendar/sample.re", "sample.re");
  const std::string firstDataLine = "  3  2  20.00 A";
  const std::string firstReportLine = "    ГРАФИК ПРОВЕДЕНИЯ";
  const auto marked = [&](int index) {
    return screen_.RowText(TypeRow(index)).find("(•)") != std::string::npos;
  };
  screen_.Press(tui::Key::F4)
      .Type("sample")
      .Press(Enter)
      .Then([&] {
        EXPECT_TRUE(marked(0));
        EXPECT_FALSE(marked(1));
        EXPECT_EQ(ScreenText(screen_, {17, TypeRow(0)}, 11), "Файл данных");
        EXPECT_EQ(ScreenText(screen_, {17, TypeRow(1)}, 20), "Файл результатов ППР");
        EXPECT_EQ(ScreenText(screen_, {17, TypeRow(2)}, 19), "Файл результатов КП");
        EXPECT_EQ(ScreenText(screen_, {17, 7}, 33), "Определите тип загружаемого файла");
      })
      .Press(Down)
      .Press(Enter)
      .Then([&] {
        EXPECT_EQ(app_.State().ViewedFileKind, FileKind::RepairResults);
        EXPECT_EQ(ScreenText(screen_, {1, 3}, 21), firstReportLine);
      })
      .Press(tui::Key::F4)
      .Press(Enter)
      .Then([&] { EXPECT_TRUE(marked(1)); })  // the kind chosen last
      .Press(Esc)
      .Then([&] {
        EXPECT_EQ(app_.State().ViewedFileKind, FileKind::RepairResults);
        EXPECT_EQ(ScreenText(screen_, {1, 3}, 21), firstReportLine);
      })
      .Press(tui::Key::F4)
      .Press(Enter)
      .Press(Down)
      .Press(Enter)
      .Then([&] {
        EXPECT_EQ(ScreenText(screen_, {1, 3}, 20), "    КАЛЕНДАРНЫЙ ПЛАН");
      })
      .Press(tui::Key::F4)
      .Press(Enter)
      .Press(Down)  // from the last of the three round to the first
      .Press(Enter)
      .Then([&] {
        EXPECT_EQ(app_.State().ViewedFileKind, FileKind::Data);
        EXPECT_EQ(ScreenText(screen_, {1, 2}, 15), firstDataLine);
      });
  RunToQuit();
  EXPECT_EQ(app_.State().WindowCount, 4);
}

// A hard-linked report whose write over it did not end is put back before
// it is shown, and the user told.
TEST_F(FileRequestTest, AnUnfinishedReportIsPutBackBeforeItIsShown) {
  CopyIn("tests/fixtures/schedule/worked_example.rez", "sample.rez");
  fs::create_hard_link("sample.rez", "kept.rez");
  const std::string old = ReadBytes("sample.rez");
  WriteHalfWay("sample.rez");
  screen_.Press(tui::Key::F4).Type("sample").Press(Enter).Press(Down).Press(Enter);
  screen_
      .Then([&] {
        EXPECT_TRUE(TitleIs("ЗАПИСЬ ПРЕРВАНА"));
        EXPECT_TRUE(Shows("Прервана запись файла sample.rez"));
      })
      .Press(Enter)
      .Then([&] {
        EXPECT_EQ(ScreenText(screen_, {1, 3}, 21), "    ГРАФИК ПРОВЕДЕНИЯ");
      });
  RunToQuit();
  EXPECT_EQ(ReadBytes("sample.rez"), old);
  EXPECT_FALSE(fs::exists("sample.rez~"));
}

TEST_F(FileRequestTest, AFolderPassesTheExistsTestAndTheViewerErrorKeepsTheProgram) {
  fs::create_directory("plans.dat");
  app_.State().Plant.DailyFund = 20;
  screen_.Press(tui::Key::F4)
      .Type("plans")
      .Press(Enter)
      .Press(Enter)
      .Then([&] {
        EXPECT_TRUE(TitleIs("ОШИБКА ФАЙЛА"));
        EXPECT_FALSE(Shows("Файл не найден"));
        EXPECT_TRUE(Shows("plans.dat"));
      })
      .Press(Enter)
      .Then([&] { EXPECT_TRUE(app_.GetDesktop().Children().empty()); });
  RunToQuit();
  EXPECT_EQ(app_.State().WindowCount, 0);
  EXPECT_EQ(app_.State().Plant.DailyFund, 20);
}

// Each window keeps its own file: the repair report, then the calendar plan
// over it, then a view that fails; closing the calendar plan uncovers the
// repair report, not the file opened last.
TEST_F(FileRequestTest, EveryWindowKeepsItsOwnFile) {
  CopyIn("tests/fixtures/schedule/worked_example.rez", "sample.rez");
  CopyIn("tests/fixtures/calendar/sample.re", "sample.re");
  fs::create_directory("plans.dat");
  screen_.Press(tui::Key::F4).Type("sample").Press(Enter).Press(Down).Press(Enter);
  // The type dialog opens on the kind chosen last.
  screen_.Press(tui::Key::F4).Press(Enter).Press(Down).Press(Enter);
  screen_.Then([&] {
           EXPECT_EQ(ScreenText(screen_, {1, 3}, 20), "    КАЛЕНДАРНЫЙ ПЛАН");
         })
      .Press(tui::Key::F4)
      .Type("\b\b\b\b\b\bplans")
      .Press(Enter)
      .Press(Down)  // from the calendar plan round to the data file
      .Press(Enter)
      .Then([&] {
        EXPECT_TRUE(TitleIs("ОШИБКА ФАЙЛА"));
        EXPECT_TRUE(Shows("plans.dat"));
      })
      .Press(Enter)
      .Then([&] {
        EXPECT_EQ(ScreenText(screen_, {1, 3}, 20), "    КАЛЕНДАРНЫЙ ПЛАН");
      })
      .Press(tui::Key::AltF3)
      .Then([&] {
        EXPECT_TRUE(Shows("ОБЩИЕ  СВЕДЕНИЯ  1"));
        EXPECT_EQ(ScreenText(screen_, {1, 3}, 21), "    ГРАФИК ПРОВЕДЕНИЯ");
      });
  RunToQuit();
  EXPECT_EQ(app_.State().WindowCount, 2);
}

// Each window names its file in its frame after the title; a long name
// shows its end.
TEST_F(FileRequestTest, EveryWindowNamesItsFileInItsFrame) {
  CopyIn("tests/fixtures/schedule/worked_example.rez", "sample.rez");
  const std::string deep = std::string(40, 'd') + "/" + std::string(30, 'n');
  fs::create_directory(std::string(40, 'd'));
  fs::copy_file("sample.rez", deep + ".rez");
  screen_.Press(tui::Key::F4).Type("sample").Press(Enter).Press(Down).Press(Enter).Then([&] {
    EXPECT_NE(screen_.RowText(1).find(" ОБЩИЕ  СВЕДЕНИЯ  1 ═ sample.rez ═"), std::string::npos)
        << screen_.RowText(1);
  });
  screen_.Press(tui::Key::F4)
      .Type("\b\b\b\b\b\b" + deep)
      .Press(Enter)
      .Press(Enter)  // the type dialog opens on the kind chosen last
      .Then([&] {
        EXPECT_NE(
            screen_.RowText(1).find(" ОБЩИЕ  СВЕДЕНИЯ  2 ═ " + std::string(18, 'n') + ".rez ═╗"),
            std::string::npos)
            << screen_.RowText(1);
      });
  RunToQuit();
}

TEST_F(FileRequestTest, SaveWritesTheDataFileAndAFailedSaveKeepsEverything) {
  CopyIn(kSamplePlant, "sample.dat");
  WriteBytes("copy.dat", "old contents");
  const std::string sample = ReadBytes("sample.dat");
  screen_.Press(tui::Key::F3)
      .Type("sample")
      .Press(Enter)
      .Press(tui::Key::F2)
      .Then([&] { ExpectName("sample"); })  // the name typed last
      .Type("copy")
      .Press(Enter)
      .Then([&] { EXPECT_TRUE(TitleIs("ЗАПИСЬ ФАЙЛА")); })
      .Type("З")
      .Press(tui::Key::F2)
      .Type("no/such/folder/copy")
      .Press(Enter)
      .Then([&] {
        EXPECT_TRUE(TitleIs("ОШИБКА ФАЙЛА"));
        EXPECT_TRUE(Shows("Ошибка записи файла"));
        EXPECT_TRUE(Shows("no/such/folder/copy.dat"));
        EXPECT_TRUE(Shows("нет такого файла или папки"));  // the system's reason
      })
      .Press(Enter);
  RunToQuit();
  // Replaced after the question, byte for byte the layout it was read from.
  EXPECT_EQ(ReadBytes("copy.dat"), sample);
  EXPECT_EQ(app_.State().Plant.ApparatusCount, 3);
  EXPECT_FALSE(fs::exists("no"));
}

TEST_F(FileRequestTest, SamplePlantGivesBothReportsByteForByte) {
  CopyIn(kSamplePlant, "sample.dat");
  CopyIn("tests/fixtures/app/calendar_sample.dat", "calendar.dat");
  // The order matters: "Y" keeps the calculated hours, which leaves the plant unsaved, so the next
  // F3 asks first. "Н" drops the changes, and only then does the request take the name "calendar".
  screen_.Press(tui::Key::F3)
      .Type("sample")
      .Press(Enter)
      .Press(tui::Key::AltF9)
      .Type("sample")
      .Press(Enter)
      .Then([&] { EXPECT_TRUE(TitleIs("НАРАБОТКА АППАРАТОВ ")); })
      .Type("Y")
      .Press(Enter)
      .Press(tui::Key::F3)
      .Then([&] { EXPECT_TRUE(TitleIs("ДАННЫЕ НЕ СОХРАНЕНЫ")); })
      .Type("Н")
      .Type("calendar")
      .Press(Enter)
      .Press(tui::Key::AltF5)
      .Type("plan")
      .Press(Enter);
  RunToQuit();
  const std::string fixtures = BATCHPLAN_FIXTURES;
  EXPECT_EQ(ReadBytes("sample.rez"), ReadBytes(fixtures + "/schedule/worked_example.rez"));
  EXPECT_EQ(ReadBytes("plan.re"), ReadBytes(fixtures + "/calendar/sample.re"));
}

TEST_F(FileRequestTest, ACalculationErrorIsShownAndTheQuestionStillFollows) {
  PlantData& plant = app_.State().Plant;
  plant.ApparatusCount = 1;
  plant.ProductCount = 1;
  plant.DailyFund = 20;
  plant.ApparatusNames[1] = PadToWidth("R9", 10);
  plant.Products[1] = {.CycleTime = 1, .FirstBatchEnd = 1, .OutputVolume = 1, .BatchSize = 1};
  screen_.Press(tui::Key::AltF9)
      .Type("bad")
      .Press(Enter)
      .Then([&] {
        EXPECT_TRUE(TitleIs("ОШИБКА В ДАННЫХ"));
        EXPECT_EQ(ScreenText(screen_, {13, kPromptRow}, 25), "Ошибка! Меж.рем. период=0");
        EXPECT_EQ(ScreenText(screen_, {13, kPromptRow + 1}, 19), "\"Аппарат\"R9        ");
      })
      .Press(Enter)
      .Then([&] { EXPECT_TRUE(TitleIs("НАРАБОТКА АППАРАТОВ ")); })
      .Press(Esc);
  RunToQuit();
}

TEST_F(FileRequestTest, CancelInTheNameDialogDoesNothing) {
  CopyIn(kSamplePlant, "sample.dat");
  app_.State().FileNameBuffer = "before";
  // Every command must open with "before", which also shows that the "sample" typed and cancelled
  // in the previous round was not kept.
  for (const tui::KeyCode key :
       {tui::Key::F3, tui::Key::F2, tui::Key::F4, tui::Key::F5, tui::Key::AltF9, tui::Key::AltF5}) {
    screen_.Press(key).Then([&] { ExpectName("before"); }).Type("sample").Press(Esc);
  }
  RunToQuit();
  EXPECT_EQ(app_.State().FileNameBuffer, "before");
  EXPECT_EQ(app_.State().Plant.ApparatusCount, 0);
  EXPECT_EQ(app_.State().WindowCount, 0);
  // The one entry is the copied sample.dat, so no cancelled command wrote a data file or a report.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

}  // namespace
