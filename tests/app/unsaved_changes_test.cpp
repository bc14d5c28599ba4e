// Unsaved changes as the user meets them: the current file and its mark on
// the status line, the question before quitting and before opening another
// data file, the question before replacing another file, the names typed
// with their extension or without any name, the reload after the editor,
// the load after a save that did not end, and the rescue file when a signal
// ends the program.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <functional>
#include <string>

#include "plan_app_fixture.h"
#include "plant/data_file.h"
#include "support/unfinished_write.h"
#include "text/cp866.h"
#include "tui/end_requested.h"

using tui::Key::Enter, tui::Key::Esc;

namespace fs = std::filesystem;

namespace {

constexpr int kStatusRow = 24;

class UnsavedChangesTest : public PlanAppTest {
 protected:
  UnsavedChangesTest() { CopyIn("examples/plant/sample.dat", "sample.dat"); }

  // What the right end of the status line shows.
  bool StatusEndsWith(const std::string& text) const {
    return screen_.RowText(kStatusRow).ends_with(" " + text + " ");
  }
  void ExpectStatus(const std::string& text) {
    screen_.Then(
        [this, text] { EXPECT_TRUE(StatusEndsWith(text)) << screen_.RowText(kStatusRow); });
  }
  // F3 and a name.
  tui::HeadlessBackend& Open(const std::string& name) {
    return screen_.Press(tui::Key::F3).Type(name).Press(Enter);
  }
  // F6 with the daily fund typed over, the counts kept.
  tui::HeadlessBackend& TypeDailyFund(const std::string& value) {
    return screen_.Press(tui::Key::F6)
        .Press(tui::Key::Tab)
        .Press(tui::Key::Tab)
        .Type(value)
        .Press(Enter);
  }
  void ExpectTitle(const std::string& title) {
    screen_.Then([this, title] { EXPECT_TRUE(TitleIs(title)) << screen_.Text({0, 0, 80, 25}); });
  }
  Real DailyFundIn(const std::string& file) {
    PlantData plant;
    EXPECT_FALSE(ReadDataFile(plant, file));
    return plant.DailyFund;
  }
};

TEST_F(UnsavedChangesTest, TheStatusLineShowsTheCurrentFileAndMarksChanges) {
  ExpectStatus("без имени");
  Open("sample");
  ExpectStatus("sample.dat");
  TypeDailyFund("20");  // the value it had: no change
  ExpectStatus("sample.dat");
  TypeDailyFund("24");
  ExpectStatus("sample.dat *");
  TypeDailyFund("20");  // back to what the file holds
  ExpectStatus("sample.dat");
  TypeDailyFund("24");
  screen_.Press(tui::Key::F2).Then([&] { EXPECT_TRUE(Shows("sample")); }).Press(Enter);
  ExpectStatus("sample.dat");  // saved over the current file without a question
  // The running hours kept by "Y" are a change, put back by "N" they are none.
  for (const char* answer : {"N", "Y"}) {
    screen_.Press(tui::Key::AltF9).Type("plan").Press(Enter).Type(answer).Press(Enter);
    ExpectStatus("plan.rez записан: F4 - открыть");  // until the next key
    screen_.Press(tui::Key::Right);
    ExpectStatus(answer[0] == 'Y' ? "sample.dat *" : "sample.dat");
  }
  screen_.Press(tui::Key::F2).Type("other").Press(Enter);
  ExpectStatus("other.dat");
  // A name too long for the room beside the keys shows its end.
  const std::string longName(60, 'n');
  screen_.Press(tui::Key::F2).Type(longName).Press(Enter).Then([&] {
    const std::string row = screen_.RowText(kStatusRow);
    EXPECT_TRUE(row.starts_with(" Alt-X Выход  F10 Меню  Alt-F3 Закрыть  n")) << row;
    EXPECT_TRUE(row.ends_with("nnnnn.dat ")) << row;
  });
  screen_.Press(tui::Key::F2).Type("other").Press(Enter).Type("З");  // replaced when asked
  RunToQuit();
  EXPECT_EQ(DailyFundIn("sample.dat"), 24);
  EXPECT_EQ(app_.State().DataFile.Name(), "other.dat");
}

// Every way to quit, with every answer to the question.
TEST_F(UnsavedChangesTest, QuittingWithChangesAsksFirst) {
  const std::function<void(tui::HeadlessBackend&)> routes[] = {
      [](tui::HeadlessBackend& s) { s.Press(tui::Key::AltX); },
      [](tui::HeadlessBackend& s) { s.Press(tui::Key::F10).Press(tui::Key::Up).Press(Enter); },
      [](tui::HeadlessBackend& s) {
        s.Click({2, kStatusRow});
      },
  };
  const struct {
    const char* name;
    std::function<void(tui::HeadlessBackend&)> answer;
    bool quits;
    Real saved;  // the daily fund in the file afterwards
  } answers[] = {
      {"save", [](tui::HeadlessBackend& s) { s.Press(Enter).Press(Enter); }, true, 24},
      {"save by its letter", [](tui::HeadlessBackend& s) { s.Type("с").Press(Enter); }, true, 24},
      {"don't save", [](tui::HeadlessBackend& s) { s.Type("Н"); }, true, 20},
      {"cancel",
       [](tui::HeadlessBackend& s) {
         s.Click({55, 10});
       },
       false, 20},
      {"esc", [](tui::HeadlessBackend& s) { s.Press(Esc); }, false, 20},
      {"save, then cancel the request", [](tui::HeadlessBackend& s) { s.Press(Enter).Press(Esc); },
       false, 20},
  };
  for (const auto& route : routes) {
    for (const auto& a : answers) {
      SCOPED_TRACE(a.name);
      CopyIn("examples/plant/sample.dat", "sample.dat");
      PlanApp app(screen_);
      screen_.Press(tui::Key::F3).Type("sample").Press(Enter);
      screen_.Press(tui::Key::F6).Press(tui::Key::Tab).Press(tui::Key::Tab).Type("24").Press(Enter);
      route(screen_);
      screen_.Then([&] {
        EXPECT_TRUE(TitleIs("ДАННЫЕ НЕ СОХРАНЕНЫ"));
        EXPECT_TRUE(Shows("Сохранить изменения в файле"));
        EXPECT_TRUE(Shows("sample.dat?"));
        EXPECT_TRUE(Shows("Сохранить ") && Shows("Не сохранять") && Shows("Cancel"));
      });
      a.answer(screen_);
      // Still running: the desktop takes keys, a second Alt-X leaves unasked
      // once the change is put back.
      if (!a.quits) {
        screen_.Then([&] { EXPECT_TRUE(app.GetDesktop().Children().empty()); });
        screen_.Press(tui::Key::F6)
            .Press(tui::Key::Tab)
            .Press(tui::Key::Tab)
            .Type("20")
            .Press(Enter);
        screen_.Press(tui::Key::AltX);
      }
      app.Run();
      EXPECT_TRUE(screen_.ScriptDone());
      EXPECT_EQ(DailyFundIn("sample.dat"), a.saved);
    }
  }
}

TEST_F(UnsavedChangesTest, WithoutACurrentFileSaveAsksForAName) {
  app_.State().Plant.DailyFund = 7;
  screen_.Press(tui::Key::AltX)
      .Then([&] { EXPECT_TRUE(Shows("Сохранить изменения?")); })
      .Press(Enter)
      .Then([&] { EXPECT_TRUE(TitleIs("ЗАПРОС ФАЙЛА")); })
      .Type("new")
      .Press(Enter);
  app_.Run();
  EXPECT_TRUE(screen_.ScriptDone());
  EXPECT_EQ(DailyFundIn("new.dat"), 7);
}

TEST_F(UnsavedChangesTest, OpeningAnotherFileAsksTheSameQuestion) {
  CopyIn("examples/plant/sample.dat", "other.dat");
  Open("sample");
  TypeDailyFund("24");
  screen_.Press(tui::Key::F3);
  ExpectTitle("ДАННЫЕ НЕ СОХРАНЕНЫ");
  screen_.Press(Esc).Then([&] { EXPECT_TRUE(app_.GetDesktop().Children().empty()); });
  screen_.Press(tui::Key::F3).Type("Н");
  ExpectTitle("ЗАПРОС ФАЙЛА");
  screen_.Type("other").Press(Enter);
  ExpectStatus("other.dat");
  TypeDailyFund("30");
  screen_.Press(tui::Key::F3).Press(Enter);  // save into other.dat, then the request
  ExpectTitle("ЗАПРОС ФАЙЛА");
  screen_.Press(Enter);
  ExpectTitle("ЗАПРОС ФАЙЛА");  // now the request of F3, showing the name saved
  ExpectStatus("other.dat");    // the save's mark already gone
  screen_.Then([&] { EXPECT_TRUE(Shows("other ")); }).Type("sample").Press(Enter);
  ExpectStatus("sample.dat");
  RunToQuit();
  EXPECT_EQ(DailyFundIn("sample.dat"), 20);
  EXPECT_EQ(DailyFundIn("other.dat"), 30);
  EXPECT_EQ(app_.State().Plant.DailyFund, 20);
}

// A save over a hard-linked data file that did not end (a kill, a crash)
// is undone by the next load, which says so.
TEST_F(UnsavedChangesTest, AnUnfinishedSaveIsPutBackAtTheNextLoad) {
  fs::create_hard_link("sample.dat", "linked.dat");
  const std::string old = ReadBytes("sample.dat");
  WriteHalfWay("sample.dat");
  Open("sample");
  ExpectTitle("ЗАПИСЬ ПРЕРВАНА");
  screen_.Then([&] {
    EXPECT_TRUE(Shows("Прервана запись файла sample.dat"));
    EXPECT_TRUE(Shows("Прежний текст восстановлен из копии."));
  });
  screen_.Press(Enter);
  ExpectStatus("sample.dat");
  RunToQuit();
  EXPECT_EQ(ReadBytes("sample.dat"), old);
  EXPECT_EQ(app_.State().Plant.DailyFund, 20);
  EXPECT_FALSE(fs::exists("sample.dat~"));
}

TEST_F(UnsavedChangesTest, SavingOverAnotherExistingFileAsksFirst) {
  WriteBytes("copy.dat", "old contents");
  Open("sample");
  // The current file under another spelling is no other file.
  screen_.Press(tui::Key::F2).Type("./sample").Press(Enter);
  ExpectStatus("./sample.dat");
  screen_.Press(tui::Key::F2).Type("copy").Press(Enter);
  ExpectTitle("ЗАПИСЬ ФАЙЛА");
  screen_.Then([&] { EXPECT_TRUE(Shows("Файл copy.dat") && Shows("существует. Заменить?")); });
  // Cancel, by Esc or by the button, goes back to the name as typed; the
  // request's own Cancel leaves.
  screen_.Press(Esc);
  ExpectTitle("ЗАПРОС ФАЙЛА");
  screen_.Then([&] { EXPECT_EQ(ScreenText(screen_, {14, kNameRow}, 5), "copy "); });
  screen_.Press(Esc);
  ExpectStatus("./sample.dat");
  screen_.Press(tui::Key::F2).Press(Enter).Press(tui::Key::Tab).Press(tui::CharKey(0x20));
  ExpectTitle("ЗАПРОС ФАЙЛА");
  screen_.Press(Esc);
  screen_.Then([&] { EXPECT_EQ(ReadBytes("copy.dat"), "old contents"); });
  screen_.Press(tui::Key::F2).Press(Enter).Type("з");
  ExpectStatus("copy.dat");
  RunToQuit();
  EXPECT_EQ(ReadBytes("copy.dat"), ReadBytes("sample.dat"));
}

// Another program (a nightly run, a second screen) writes the current file
// after it was loaded: a save over it asks first, and replaces it, goes
// under another name or leaves it. A save of ours is no change of another's.
TEST_F(UnsavedChangesTest, SavingOverACurrentFileChangedOnDiskAsksFirst) {
  const auto otherProgramWrites = [](const char* fund) {
    PlantData plant;
    EXPECT_FALSE(ReadDataFile(plant, "sample.dat"));
    plant.DailyFund = std::stod(fund);
    EXPECT_FALSE(WriteDataFile(plant, "sample.dat"));
  };
  Open("sample");
  TypeDailyFund("24");
  screen_.Then([&] { otherProgramWrites("30"); });
  screen_.Press(tui::Key::F2).Press(Enter);
  ExpectTitle("ФАЙЛ ИЗМЕНЕН");
  screen_.Then([&] {
    EXPECT_TRUE(Shows("Файл sample.dat") && Shows("изменён другой программой после загрузки.") &&
                Shows("Заменить его?") && Shows("Другое имя"))
        << screen_.Text({0, 0, 80, 25});
  });
  screen_.Press(Esc);
  ExpectStatus("sample.dat *");
  screen_.Then([&] { EXPECT_EQ(DailyFundIn("sample.dat"), 30); });
  // Under another name: the request again, the changed file left as it is.
  screen_.Press(tui::Key::F2).Press(Enter).Type("д");
  ExpectTitle("ЗАПРОС ФАЙЛА");
  screen_.Type("mine").Press(Enter);
  ExpectStatus("mine.dat");
  screen_.Then([&] {
    EXPECT_EQ(DailyFundIn("sample.dat"), 30);
    EXPECT_EQ(DailyFundIn("mine.dat"), 24);
  });
  // Replaced when asked; the next save after it asks nothing.
  Open("sample");
  TypeDailyFund("25");
  screen_.Then([&] { otherProgramWrites("31"); });
  screen_.Press(tui::Key::F2).Press(Enter);
  ExpectTitle("ФАЙЛ ИЗМЕНЕН");
  screen_.Press(Enter);
  ExpectStatus("sample.dat");
  screen_.Then([&] { EXPECT_EQ(DailyFundIn("sample.dat"), 25); });
  TypeDailyFund("26");
  screen_.Press(tui::Key::F2).Press(Enter);
  ExpectStatus("sample.dat");
  RunToQuit();
  EXPECT_EQ(DailyFundIn("sample.dat"), 26);
}

TEST_F(UnsavedChangesTest, AnEmptyNameIsRefusedAndAnExtensionIsNotDoubled) {
  for (const char* typed : {"", "   ", ".dat", ".DAT"}) {
    for (const tui::KeyCode key : {tui::Key::F2, tui::Key::F3}) {
      screen_.Press(key).Press(tui::Key::Del).Type(typed).Press(Enter);
      screen_.Then([&, typed] {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        EXPECT_TRUE(TitleIs("ОШИБКА ВВОДА"));
        EXPECT_TRUE(Shows("\"Имя файла не задано\"")) << screen_.Text({0, 0, 80, 25});
      });
      screen_.Press(Enter).Press(Esc);
    }
  }
  screen_.Then([&] { app_.State().Plant.DailyFund = 9; });
  screen_.Press(tui::Key::F2).Type("Plan.DAT").Press(Enter);
  screen_.Press(tui::Key::AltF9).Type("plan.REZ").Press(Enter).Press(Esc);
  RunToQuit();
  EXPECT_FALSE(fs::exists(".dat"));
  EXPECT_EQ(DailyFundIn("Plan.DAT"), 9);
  EXPECT_TRUE(fs::exists("plan.REZ"));
  EXPECT_FALSE(fs::exists("Plan.DAT.dat") || fs::exists("plan.REZ.rez"));
}

TEST_F(UnsavedChangesTest, TheEditorsChangeToTheCurrentFileOffersToLoadItAgain) {
  // The stand-in editor changes the daily fund in the file it is given.
  WriteBytes("edit.com", "#!/bin/sh\nsed -i 's/ 20.00 / 33.00 /' \"$1\"\n");
  fs::permissions("edit.com", fs::perms::owner_all);
  CopyIn("examples/plant/sample.dat", "twin.dat");
  Open("sample");
  // Another data file edited: no question.
  screen_.Press(tui::Key::F5).Type("twin").Press(Enter).Press(Enter);
  screen_.Then([&] {
    EXPECT_TRUE(app_.GetDesktop().Children().empty());
    EXPECT_EQ(DailyFundIn("twin.dat"), 33);
  });
  // The current one: asked; Cancel keeps the plant as it was.
  screen_.Press(tui::Key::F5).Type("sample").Press(Enter).Press(Enter);
  ExpectTitle("ФАЙЛ ИЗМЕНЕН");
  screen_.Then([&] {
    EXPECT_TRUE(Shows("Файл изменён редактором. Загрузить заново?"));
    EXPECT_FALSE(Shows("Несохранённые изменения будут потеряны."));
  });
  screen_.Press(Esc).Then([&] { EXPECT_EQ(app_.State().Plant.DailyFund, 20); });
  // Unchanged by the editor: no question.
  screen_.Then([] { WriteBytes("edit.com", "#!/bin/sh\ntrue\n"); });
  screen_.Press(tui::Key::F5).Press(Enter).Press(Enter);
  screen_.Then([&] { EXPECT_TRUE(app_.GetDesktop().Children().empty()); });
  // Changed again over a change in memory: the question says what loading
  // loses.
  TypeDailyFund("21");
  screen_.Then([] { WriteBytes("edit.com", "#!/bin/sh\nsed -i 's/ 33.00 / 34.00 /' \"$1\"\n"); });
  screen_.Press(tui::Key::F5).Press(Enter).Press(Enter);
  ExpectTitle("ФАЙЛ ИЗМЕНЕН");
  screen_.Then([&] { EXPECT_TRUE(Shows("Несохранённые изменения будут потеряны.")); });
  screen_.Press(Enter).Then([&] { EXPECT_EQ(app_.State().Plant.DailyFund, 34); });
  ExpectStatus("sample.dat");
  RunToQuit();
}

// The end request arrives while a dialog is open; what is unsaved goes to a
// new file beside the current one, never over an existing one, readable by
// no one who may not read the data file.
TEST_F(UnsavedChangesTest, AnEndRequestKeepsTheChangesInARescueFile) {
  const struct {
    const char* open;  // the data file loaded first, or none
    bool change;
    const char* rescue;  // the file written, or none
    fs::perms bits;      // the rescue file's: the data file's, or the owner's alone
  } cases[] = {
      {"sample", true, "sample.save.dat", fs::perms(0640)},
      {"sample", true, "sample.save1.dat", fs::perms(0640)},  // the first is not replaced
      {"sample", false, nullptr, {}},
      {nullptr, true, "batchplan.save.dat", fs::perms(0600)},
  };
  fs::permissions("sample.dat", fs::perms(0640));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rescue != nullptr ? c.rescue : "nothing");
    const auto before = std::distance(fs::directory_iterator("."), fs::directory_iterator());
    PlanApp app(screen_);
    if (c.open != nullptr) screen_.Press(tui::Key::F3).Type(c.open).Press(Enter);
    if (c.change) {
      screen_.Press(tui::Key::F6).Press(tui::Key::Tab).Press(tui::Key::Tab).Type("24").Press(Enter);
    }
    screen_.Press(tui::Key::F7).Send(tui::Event::EndRequestBy(SIGTERM));
    try {
      app.Run();
      ADD_FAILURE() << "the program went on";
    } catch (const tui::EndRequested& end) {
      EXPECT_EQ(end.Signal(), SIGTERM);
      if (c.rescue == nullptr) {
        EXPECT_EQ(end.Report(), "");
      } else {
        EXPECT_EQ(end.Report(),
                  "batchplan: несохранённые данные записаны в " + std::string(c.rescue) + "\n");
      }
    }
    const auto after = std::distance(fs::directory_iterator("."), fs::directory_iterator());
    EXPECT_EQ(after, before + (c.rescue != nullptr ? 1 : 0));
    if (c.rescue != nullptr) {
      EXPECT_EQ(DailyFundIn(c.rescue), 24);
      EXPECT_EQ(fs::status(c.rescue).permissions(), c.bits);
    }
    EXPECT_EQ(DailyFundIn("sample.dat"), 20);
    EXPECT_TRUE(screen_.ScriptDone());
  }
}

}  // namespace
