// The shell: the menu and status tables, every key reaching its operation,
// the dispatch clearing exactly the program's commands, and the way out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plan_app_fixture.h"
#include "system/program_file.h"
#include "text/cp866.h"

using tui::Key::Esc;

namespace {

// Plays scripted keys, clicks and commands into the application on a headless screen, then checks
// what showed and what state was left. Press, Type and Click only queue; the script plays when
// RunToQuit or Run is called, so checks on the way sit in Then callbacks and checks of the outcome
// stand after the run. The table test is the exception: it runs no script and compares the menu
// and status line with rows written out here. The dispatch test uses a subclass of the application
// that copies posted commands after they were handled.
struct ItemRow {
  std::string Text, KeyLabel;
  tui::KeyCode Key;
  tui::Command Cmd;
};

TEST_F(PlanAppTest, MenuAndStatusTables) {
  // Command numbers are written out so that a renumbering shows up here. "Ввод данных" and
  // "Правка" share 104 and 109, but their apparatus items differ, 110 and 112: F8 and Alt-F8 must
  // open different dialogs. The row of empty texts and zeros is the separator above "Выход"; a key
  // of 0 beside a real command means the item has no shortcut.
  const std::vector<std::pair<std::string, std::vector<ItemRow>>> menu = {
      {"Файл",
       {{"Открыть", "F3", 0x3D00, 103},
        {"Сохранить как...", "F2", 0x3C00, 106},
        {"Просмотр результатов", "F4", 0x3E00, 102},
        {"Печать+редактирование", "F5", 0x3F00, 107},
        {"", "", 0, 0},
        {"Выход", "Alt-X", 0x2D00, 1}}},
      {"Ввод данных",
       {{"Общие сведения", "F6", 0x4000, 104},
        {"Данные по продуктам", "F7", 0x4100, 109},
        {"Данные по аппаратам", "F8", 0x4200, 110},
        {"Календарь плана", "", 0, 115},
        {"Длительность ремонтов", "", 0, 116}}},
      {"Правка",
       {{"Общие сведения", "Alt-F6", 0x6D00, 104},
        {"Данные по продуктам", "Alt-F7", 0x6E00, 109},
        {"Данные по аппаратам", "Alt-F8", 0x6F00, 112}}},
      {"Расчет",
       {{"Расчет ППР", "Alt-F9", 0x7000, 108},
        {"Расчет календарного плана", "Alt-F5", 0x6C00, 113},
        {"Диаграмма плана", "F9", 0x4300, 114}}},
      {"Помощь", {{"Помощь", "F1", 0x3B00, 101}}},
  };
  // No script runs in this test, so Init is called directly before the menu bar and the status
  // line are asked for.
  app_.Init();
  const auto& submenus = app_.GetMenuBar()->Submenus();
  // The sizes are asserted, not just expected, because the loops index both tables with the same
  // number and would read past the end of a shorter one.
  ASSERT_EQ(submenus.size(), menu.size());
  for (std::size_t s = 0; s < menu.size(); ++s) {
    // The application holds its texts in CP866 and the table is in UTF-8, so the text is converted
    // before comparing. Key labels are plain ASCII and are compared as they are.
    EXPECT_EQ(Cp866ToUtf8(submenus[s].Text), menu[s].first);
    EXPECT_EQ(submenus[s].HelpContext, 0);
    ASSERT_EQ(submenus[s].Items.size(), menu[s].second.size()) << menu[s].first;
    for (std::size_t i = 0; i < menu[s].second.size(); ++i) {
      const tui::MenuItem& item = submenus[s].Items[i];
      const ItemRow& want = menu[s].second[i];
      SCOPED_TRACE(menu[s].first + " / " + want.Text);
      EXPECT_EQ(Cp866ToUtf8(item.Text), want.Text);
      EXPECT_EQ(item.KeyLabel, want.KeyLabel);
      EXPECT_EQ(item.Key, want.Key);
      EXPECT_EQ(item.Cmd, want.Cmd);
      EXPECT_EQ(item.HelpContext, 0);
    }
  }
  EXPECT_EQ(app_.GetMenuBar()->Bounds(), (tui::Rect{0, 0, 80, 1}));

  // The program's own keys on the desktop; in a dialog and in the help
  // over it only what works there (a key without a command passes on as
  // itself).
  const std::vector<std::pair<std::uint16_t, std::vector<ItemRow>>> status = {
      {tui::Context::Desktop,
       {{"~Alt-X~ Выход", "", 0x2D00, 1},
        {"~F10~ Меню", "", 0x4400, 3},
        {"~Alt-F3~ Закрыть", "", 0x6A00, 4}}},
      {tui::Context::Dialog,
       {{"~F1~ Помощь", "", 0x3B00, tui::Cmd::Help},
        {"~Enter~ Ввод", "", tui::Key::Enter, 0},
        {"~Esc~ Отмена", "", tui::Key::Esc, 0}}},
      {tui::Context::ModalWindow,
       {{"~Esc~ Закрыть", "", tui::Key::Esc, 0}, {"~Ctrl-F~ Поиск", "", tui::Key::CtrlF, 0}}},
      {tui::Context::Busy, {}},
  };
  for (const auto& [context, rows] : status) {
    // The order of the keys counts too, since row k is compared with key k. For Busy the list must
    // be empty: a calculation under way offers no keys.
    const auto& keys = app_.GetStatusLine()->KeysFor(context);
    ASSERT_EQ(keys.size(), rows.size()) << context;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(Cp866ToUtf8(keys[k].Text), rows[k].Text);
      EXPECT_EQ(keys[k].Key, rows[k].Key);
      EXPECT_EQ(keys[k].Cmd, rows[k].Cmd);
    }
  }
  EXPECT_TRUE(app_.GetStatusLine()->KeysFor(4).empty());
  // The right and bottom edges lie outside the rectangle: from 24 to 25 is the single row 24,
  // which the quit test clicks.
  EXPECT_EQ(app_.GetStatusLine()->Bounds(), (tui::Rect{0, 24, 80, 25}));
}

TEST_F(PlanAppTest, EveryKeyReachesItsOperation) {
  PlantData& plant = app_.State().Plant;
  // The counts are set before Take, which records the plant as it stands; changed after it, they
  // would count as unsaved data and F3 would ask about them first.
  plant.ProductCount = 1;
  plant.ApparatusCount = 1;
  app_.State().DataFile.Take(plant, "");  // nothing unsaved: F3 asks for the name at once
  const struct {
    tui::KeyCode key;
    std::string title;   // of the dialog that the key opens
    std::string prompt;  // of a file request
  } keys[] = {
      {tui::Key::F3, "ЗАПРОС ФАЙЛА", "Введите имя существующего файла данных без расшир."},
      {tui::Key::F2, "ЗАПРОС ФАЙЛА", "Введите имя файла данных для записи без расшир."},
      {tui::Key::F4, "ЗАПРОС ФАЙЛА", "Введите имя файла результатов без расшир."},
      {tui::Key::F5, "ЗАПРОС ФАЙЛА", "Введите имя файла печати или коррекции без расшир."},
      {tui::Key::AltF9, "ЗАПРОС ФАЙЛА", "Введите имя файла для результата расчета ППР без расшир."},
      {tui::Key::AltF5, "ЗАПРОС ФАЙЛА", "Введите имя файла для результата расчета КП без расшир."},
      {tui::Key::F6, "ОБЩИЕ СВЕДЕНИЯ", ""},
      {tui::Key::AltF6, "ОБЩИЕ СВЕДЕНИЯ", ""},
      {tui::Key::F7, "ДАННЫЕ ПО ПРОДУКТУ N 1", ""},
      {tui::Key::AltF7, "ДАННЫЕ ПО ПРОДУКТУ N 1", ""},
      {tui::Key::F8, "АППАРАТ", ""},
      {tui::Key::AltF8, "ПРАВКА ПО АППАРАТУ", ""},
  };
  for (const auto& k : keys) {
    // The callback runs later, inside RunToQuit. It may still use k because k refers to an element
    // of the array, which lives to the end of the test; a loop over copies would leave it
    // dangling.
    screen_.Press(k.key).Then([&] {
      SCOPED_TRACE(k.title + " " + k.prompt);
      EXPECT_TRUE(TitleIs(k.title)) << screen_.RowText(kDialogTitleRow);
      // Position 0 means that the prompt starts exactly at column 13. For the dialogs that are no
      // file request the prompt is empty, and an empty text is found at 0 anywhere, so this check
      // asks nothing of them.
      EXPECT_EQ(ScreenText(screen_, {13, kPromptRow}, 56).find(k.prompt), 0u);
    });
    // Closes the dialog, so that the next key meets the desktop again.
    screen_.Press(Esc);
  }
  RunToQuit();
}

TEST_F(PlanAppTest, HelpMenuAndCloseKeys) {
  WriteBytes("read.me", "Help text\r\n");
  screen_.Press(tui::Key::F1)
      .Then([&] {
        EXPECT_EQ(ScreenText(screen_, {1, 2}, 9), "Help text");
        EXPECT_NE(screen_.RowText(1).find(" ОБЩИЕ  СВЕДЕНИЯ  1 "), std::string::npos);
        // The file it shows, in the frame after the title.
        EXPECT_NE(screen_.RowText(1).find(" ОБЩИЕ  СВЕДЕНИЯ  1 ═ read.me ═"), std::string::npos)
            << screen_.RowText(1);
      })
      .Press(tui::Key::F10)
      .Then([&] { EXPECT_TRUE(Shows("Открыть")); })
      .Press(Esc)
      .Press(tui::Key::AltF3)
      .Then([&] {
        EXPECT_FALSE(Shows("Help text"));
        EXPECT_TRUE(app_.GetDesktop().Children().empty());
        // The counter goes from 999 to 1000 with the next window, while the title is expected to
        // show 100, the first three digits. The check after the run sees that the counter itself
        // is not cut.
        app_.State().WindowCount = 999;
      })
      .Press(tui::Key::F1)
      .Then(
          [&] { EXPECT_NE(screen_.RowText(1).find(" ОБЩИЕ  СВЕДЕНИЯ  100 "), std::string::npos); });
  RunToQuit();
  EXPECT_EQ(app_.State().WindowCount, 1000);
}

TEST_F(PlanAppTest, MissingHelpIsReportedAndTheProgramGoesOn) {
  if (!InstalledFilesFolder(InstalledPart::Data).empty())
    GTEST_SKIP() << "an installed read.me stands in";
  // A marker: 20 is looked for again after the run, to show that the failed help left the plant
  // alone.
  app_.State().Plant.DailyFund = 20;
  screen_.Press(tui::Key::F1)
      .Then([&] {
        EXPECT_TRUE(TitleIs("ОШИБКА ФАЙЛА"));
        EXPECT_TRUE(Shows("read.me"));
      })
      .Press(Esc);
  RunToQuit();
  EXPECT_TRUE(app_.GetDesktop().Children().empty());
  // A help window that could not open uses up no window number.
  EXPECT_EQ(app_.State().WindowCount, 0);
  EXPECT_EQ(app_.State().Plant.DailyFund, 20);
}

TEST_F(PlanAppTest, QuitFromTheMenuAndFromTheStatusLine) {
  // "Выход" chosen in the open "Файл" menu: the last item, above it the separator.
  screen_.Press(tui::Key::F10).Press(tui::Key::Up).Press(tui::Key::Enter);
  // Run is called directly, since RunToQuit would add an Alt-X of its own and hide a menu item
  // that does not quit.
  app_.Run();
  EXPECT_TRUE(screen_.ScriptDone());

  // A second application on the same backend, with a new script, since the first one has already
  // ended.
  PlanApp second(screen_);
  screen_.Click({2, 24});  // "Alt-X Выход" at the start of the status line
  second.Run();
  EXPECT_TRUE(screen_.ScriptDone());
}

// Records what each command posted to the application has become once the
// handler is done with it.
class RecordingApp : public PlanApp {
 public:
  using PlanApp::PlanApp;
  void HandleEvent(tui::Event& event) override {
    // Decided before the handler runs, because clearing the event changes the very fields looked
    // at here. Info equal to this picks out the commands that the test addressed to the
    // application.
    const bool posted = event.Kind == tui::EventKind::Command && event.Info == this;
    PlanApp::HandleEvent(event);
    // Copied after the handler, so the copy holds what the handler left: a cleared event or the
    // untouched command.
    if (posted) Left.push_back(event);
  }
  // In the order of handling, which the dispatch test relies on to match entries with commands.
  std::vector<tui::Event> Left;
};

TEST(PlanAppDispatch, ClearsTheElevenCommandsAndLeavesOthers) {
  ScratchFolder folder;
  tui::HeadlessBackend screen({80, 25});
  RecordingApp app(screen);
  const tui::Command programCommands[] = {101, 102, 103, 104, 106, 107, 108, 109, 110, 112, 113};
  // 105 and 111 are gaps inside the program's range, 200 lies beyond it. They open nothing, so no
  // Esc follows them.
  const tui::Command otherCommands[] = {105, 111, 200};
  for (tui::Command command : programCommands) {
    // Whatever the operation shows (a dialog, an error box) is closed with
    // Esc; an Esc left over goes to the desktop.
    screen.Send(tui::Event::CommandEvent(command, &app)).Press(Esc).Press(Esc);
  }
  for (tui::Command command : otherCommands) screen.Send(tui::Event::CommandEvent(command, &app));
  screen.Press(tui::Key::AltX);
  app.Run();
  // 11 program commands and 3 others. Asserted because the loops index up to 13: entries 0 to 10
  // are the program's, 11 to 13 are 105, 111 and 200.
  ASSERT_EQ(app.Left.size(), 14u);
  for (std::size_t i = 0; i < 11; ++i) EXPECT_TRUE(app.Left[i].IsHandled()) << programCommands[i];
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(app.Left[11 + i].Kind, tui::EventKind::Command);
    EXPECT_EQ(app.Left[11 + i].Cmd, otherCommands[i]);
  }
}

}  // namespace
