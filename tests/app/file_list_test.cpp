// The file request's folder and list: the files of the requested kind with
// the subfolders, keys and mouse in the list, completion of a typed name,
// the files used last offered first, names that cannot be shown as they are,
// a folder that does not read, and a large folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/file_choices.h"
#include "plan_app_fixture.h"
#include "support/temporary_folder.h"
#include "text/cp866.h"

using tui::Key::Down, tui::Key::End, tui::Key::Enter, tui::Key::Esc, tui::Key::Tab;

namespace fs = std::filesystem;

namespace {

const std::string kSamplePlant = "examples/plant/sample.dat";

class FileListTest : public PlanAppTest {
 protected:
  static constexpr int kFolderRow = 13, kFirstListRow = 14, kListRows = 8, kNoteRow = 22;

  // The text of row `index` of the list, blanks at its ends dropped.
  std::string ListRow(int index) const { return Trimmed(kFirstListRow + index); }
  // A row's text, blanks at its ends dropped and a run of them inside
  // (before a note) as two.
  std::string Trimmed(int row) const {
    const std::string shown = ScreenText(screen_, {12, row}, 61);
    std::string text;
    int blanks = 0;
    for (const char c : shown) {
      blanks = c == ' ' ? blanks + 1 : 0;
      if (blanks <= 2) text += c;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
  }
  // The rows of the list shown, up to the first empty one.
  std::vector<std::string> ListShown() const {
    std::vector<std::string> rows;
    for (int i = 0; i < kListRows && !ListRow(i).empty(); ++i) rows.push_back(ListRow(i));
    return rows;
  }
  // The list row selected, by its colour.
  int SelectedRow() const {
    for (int i = 0; i < kListRows; ++i) {
      const tui::Color colour = screen_.CellAt({13, kFirstListRow + i}).Attr;
      if (colour == 0x2F || colour == 0x3F) return i;
    }
    return -1;
  }
  std::string Typed() const {
    std::string text = ScreenText(screen_, {14, kNameRow}, 44);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  static tui::Point ListCell(int index) { return {20, kFirstListRow + index}; }
};

// F3 lists the folder above, the subfolders and the data files by name;
// the other kinds and hidden entries are left out. F9's list has the
// repair reports instead. The request keeps its title, prompt and buttons.
TEST_F(FileListTest, ListsTheFoldersAndTheFilesOfTheRequestedKind) {
  CopyIn(kSamplePlant, "b.dat");
  CopyIn(kSamplePlant, "a.dat");
  WriteBytes("report.rez", "");
  WriteBytes("notes.txt", "");
  WriteBytes(".hidden.dat", "");
  fs::create_directory("sub");
  fs::create_directory("old.dat");
  screen_.Press(tui::Key::F3).Then([&] {
    EXPECT_TRUE(TitleIs("ЗАПРОС ФАЙЛА"));
    EXPECT_EQ(program_.LabelAt(2, 2, 50), "Введите имя существующего файла данных без расшир.");
    EXPECT_EQ(Trimmed(kFolderRow), "Папка: " + fs::current_path().string());
    EXPECT_EQ(ListShown(), (std::vector<std::string>{"../", "old.dat/", "sub/", "a.dat", "b.dat"}));
    EXPECT_EQ(Trimmed(kNoteRow), "Tab - дополнить имя или к списку, Enter - выбрать");
  });
  screen_.Press(Esc).Press(tui::Key::AltF9).Then([&] {
    EXPECT_EQ(ListShown(), (std::vector<std::string>{"../", "old.dat/", "sub/", "report.rez"}));
  });
  screen_.Press(Esc);
  RunToQuit();
}

// Tab completes the typed name to what the matching names share, and moves
// on to the list once there is nothing to add; the selection follows the
// typed name.
TEST_F(FileListTest, TabCompletesTheTypedNameThenMovesToTheList) {
  CopyIn(kSamplePlant, "plant-north.dat");
  CopyIn(kSamplePlant, "plant-south.dat");
  CopyIn(kSamplePlant, "other.dat");
  fs::create_directory("plans");
  screen_.Press(tui::Key::F3).Type("o").Press(Tab).Then([&] {
    EXPECT_EQ(Typed(), "other");
    EXPECT_EQ(ListRow(SelectedRow()), "other.dat");
  });
  for (int i = 0; i < 5; ++i) screen_.Press(tui::Key::Backspace);
  screen_.Type("pl").Press(Tab).Then([&] {
    EXPECT_EQ(Typed(), "plan");  // plans/, plant-north, plant-south
  });
  screen_.Type("t").Press(Tab).Then([&] { EXPECT_EQ(Typed(), "plant-"); });
  screen_.Type("s").Press(Tab).Then([&] {
    EXPECT_EQ(Typed(), "plant-south");
    EXPECT_EQ(ListRow(SelectedRow()), "plant-south.dat");
  });
  // Nothing more to add: Tab goes to the list, where Up and Enter load
  // the file above.
  screen_.Press(Tab).Press(tui::Key::Up).Press(Enter).Then([&] {
    EXPECT_FALSE(TitleIs("ЗАПРОС ФАЙЛА"));
    EXPECT_TRUE(Shows("plant-north.dat")) << screen_.RowText(24);
  });
  RunToQuit();
  EXPECT_EQ(app_.State().DataFile.Name(), "plant-north.dat");
}

// Enter on a folder lists it and puts it in the input line; "../" goes up
// again; a file picked in the subfolder loads under its folder's name.
TEST_F(FileListTest, EnterOnAFolderGoesIntoItAndOnAFileLoadsIt) {
  fs::create_directories("sub/deeper");
  CopyIn(kSamplePlant, "sub/inner.dat");
  CopyIn(kSamplePlant, "top.dat");
  screen_.Press(tui::Key::F3).Press(Tab).Press(Down).Press(Enter).Then([&] {
    EXPECT_EQ(Typed(), "sub/");
    EXPECT_EQ(Trimmed(kFolderRow), "Папка: " + (fs::current_path() / "sub").string());
    EXPECT_EQ(ListShown(), (std::vector<std::string>{"../", "deeper/", "inner.dat"}));
  });
  screen_.Press(tui::Key::Home).Press(Enter).Then([&] {
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(ListShown(), (std::vector<std::string>{"../", "sub/", "top.dat"}));
    EXPECT_EQ(SelectedRow(), 0);
  });
  screen_.Press(Down).Press(Enter).Press(End).Press(Enter);
  RunToQuit();
  EXPECT_EQ(app_.State().DataFile.Name(), "sub/inner.dat");
}

// A click selects a row; a second click on it soon after (a double click)
// picks it, one half a second later does not.
TEST_F(FileListTest, AClickSelectsAndADoubleClickPicks) {
  CopyIn(kSamplePlant, "first.dat");
  CopyIn(kSamplePlant, "second.dat");
  screen_.Press(tui::Key::F3).Click(ListCell(2)).Then([&] {
    EXPECT_EQ(SelectedRow(), 2);
    EXPECT_TRUE(TitleIs("ЗАПРОС ФАЙЛА"));
  });
  screen_.Wait(tui::Millis{600}).Click(ListCell(2)).Then([&] {
    EXPECT_TRUE(TitleIs("ЗАПРОС ФАЙЛА"));
  });
  screen_.Click(ListCell(1)).Click(ListCell(1));
  RunToQuit();
  EXPECT_EQ(app_.State().DataFile.Name(), "first.dat");
}

// The wheel moves the selection three rows at a time, within the list.
TEST_F(FileListTest, TheWheelMovesTheSelection) {
  for (const char* name : {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"})
    WriteBytes(std::string(name) + ".dat", "");
  screen_.Press(tui::Key::F3).WheelDown(ListCell(0)).Then([&] {
    EXPECT_EQ(ListRow(SelectedRow()), "f2.dat");
  });
  screen_.WheelDown(ListCell(0)).WheelDown(ListCell(0)).WheelDown(ListCell(0)).Then([&] {
    EXPECT_EQ(ListRow(SelectedRow()), "f8.dat");
  });
  screen_.WheelUp(ListCell(0)).Then([&] { EXPECT_EQ(ListRow(SelectedRow()), "f5.dat"); });
  screen_.Press(Esc);
  RunToQuit();
}

// "../" of a typed folder part, worked out from the text as typed.
TEST(FolderAbove, GoesUpByTheTypedText) {
  const struct {
    const char* folder;
    std::optional<std::string> above;
  } cases[] = {
      {"", "../"},           {"sub/", ""},  {"a/b/", "a/"}, {"../", "../../"},
      {"a/../", "a/../../"}, {"./", "../"}, {"/usr/", "/"}, {"/", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderAbove(c.folder), c.above) << c.folder;
}

// The files used last come first, marked, by kind: data files in the
// data requests, a calendar report in the calendar's; viewing lists every
// kind, and a report picked there starts the type dialog at its kind.
TEST_F(FileListTest, TheFilesUsedLastComeFirstByKind) {
  CopyIn(kSamplePlant, "a.dat");
  CopyIn(kSamplePlant, "z.dat");
  screen_.Press(tui::Key::F3).Type("z").Press(Enter);
  screen_.Press(tui::Key::F3).Type("a").Press(Enter);
  screen_.Press(tui::Key::F2).Then([&] {
    EXPECT_EQ(ListShown(), (std::vector<std::string>{"a.dat  недавний", "z.dat  недавний", "../",
                                                     "a.dat", "z.dat"}));
  });
  screen_.Press(Esc).Press(tui::Key::AltF5).Type("out").Press(Enter).Then([&] {
    EXPECT_TRUE(Shows("out.re записан"));
  });
  screen_.Press(tui::Key::AltF5).Then([&] {
    EXPECT_EQ(ListShown(), (std::vector<std::string>{"out.re  недавний", "../", "out.re"}));
  });
  screen_.Press(Esc).Press(tui::Key::F4).Then([&] {
    EXPECT_EQ(ListShown(),
              (std::vector<std::string>{"out.re  недавний", "a.dat  недавний", "z.dat  недавний",
                                        "../", "a.dat", "out.re", "z.dat"}));
  });
  screen_.Press(Tab).Press(End).Press(tui::Key::Up).Press(Enter).Then([&] {
    EXPECT_TRUE(TitleIs("ТИП ФАЙЛА"));
    EXPECT_NE(screen_.RowText(11).find("(•) Файл результатов КП"), std::string::npos)
        << screen_.RowText(11);
  });
  screen_.Press(Enter).Then([&] { EXPECT_TRUE(Shows("out.re")); });
  RunToQuit();
}

// Five of a kind are kept, the newest first; a name used again moves up
// and is not listed twice.
TEST_F(FileListTest, FiveOfAKindAreKeptTheNewestFirst) {
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    CopyIn(kSamplePlant, std::string(name) + ".dat");
  for (const char* name : {"a", "b", "c", "d", "e", "f", "c"})
    screen_.Press(tui::Key::F3).Type(name).Press(Enter);
  screen_.Press(tui::Key::F3).Then([&] {
    const std::vector<std::string> rows = ListShown();
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6),
              (std::vector<std::string>{"c.dat  недавний", "f.dat  недавний", "e.dat  недавний",
                                        "d.dat  недавний", "b.dat  недавний", "../"}));
  });
  screen_.Press(Esc);
  RunToQuit();
}

// Names the program cannot type are shown with escapes, never raw, and
// picking one says why it cannot be used; a very long one is cut with a
// mark. The request goes on.
TEST_F(FileListTest, HostileNamesAreShownSafelyAndRefusedWhenPicked) {
  WriteBytes("bell\x07.dat", "");
  WriteBytes("\xff\xfe.dat", "");
  WriteBytes("caf\xc3\xa9.dat", "");
  WriteBytes(std::string(200, 'n') + ".dat", "");
  screen_.Press(tui::Key::F3).Then([&] {
    const std::vector<std::string> rows = ListShown();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], "\\xFF\\xFE.dat");
    EXPECT_EQ(rows[2], "bell\\x07.dat");
    EXPECT_EQ(rows[3], "caf\\u00E9.dat");
    EXPECT_EQ(rows[4], std::string(58, 'n') + "\x10");
  });
  screen_.Press(Tab).Press(Down).Press(Enter).Then([&] {
    EXPECT_TRUE(TitleIs("ОШИБКА ФАЙЛА"));
    EXPECT_TRUE(Shows("Имя этого файла не ввести:"));
  });
  screen_.Press(Enter).Then([&] { EXPECT_TRUE(TitleIs("ЗАПРОС ФАЙЛА")); });
  screen_.Press(Esc);
  RunToQuit();
}

// A folder that does not read says why below the list, and "../" leads
// back.
TEST_F(FileListTest, AFolderThatDoesNotReadSaysWhy) {
  CopyIn(kSamplePlant, "plant.dat");
  screen_.Press(tui::Key::F3).Type("missing/x").Then([&] {
    EXPECT_EQ(Trimmed(kNoteRow), "Папка не читается: нет такого файла или папки");
    EXPECT_EQ(ListShown(), (std::vector<std::string>{"../"}));
  });
  screen_.Press(Tab).Press(Enter).Then([&] {
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(ListShown(), (std::vector<std::string>{"../", "plant.dat"}));
  });
  screen_.Press(Down).Press(Enter);
  RunToQuit();
  EXPECT_EQ(app_.State().DataFile.Name(), "plant.dat");
}

// A folder of thousands of files lists them in order; End reaches the last.
TEST_F(FileListTest, AFolderOfThousandsOfFilesListsInOrder) {
  for (int i = 10000; i < 15000; ++i) {
    std::string name = "f";
    name += std::to_string(i);
    WriteBytes(name.append(".dat"), "");
  }
  screen_.Press(tui::Key::F3).Then([&] { EXPECT_EQ(ListRow(1), "f10000.dat"); });
  screen_.Press(Tab).Press(End).Then([&] {
    EXPECT_EQ(ListRow(SelectedRow()), "f14999.dat");
    EXPECT_EQ(SelectedRow(), kListRows - 1);
  });
  screen_.Press(tui::Key::PgUp).Then([&] { EXPECT_EQ(ListRow(SelectedRow()), "f14992.dat"); });
  screen_.Press(Esc);
  RunToQuit();
}

}  // namespace
