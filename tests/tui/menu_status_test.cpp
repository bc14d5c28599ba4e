// The menu bar by keyboard and mouse, item key codes, the status line keys,
// and the ways the application's loop ends.
#include <gtest/gtest.h>

#include <functional>

#include "test_app.h"
#include "tui/palette.h"

namespace tui_test {
namespace {

// The bar: " Файл " at columns 1..6, " Расчет " at 7..14, " Tools " at 15..21.
// The "Файл" box: screen rows 1..7, items on rows 2..6, the separator on 5.
struct MenuCase {
  // Commands lists what the application received, in order; an empty list means that nothing was
  // chosen.
  const char* Name;
  std::function<void(HeadlessBackend&)> Script;
  std::vector<Command> Commands;
};

// F10 opens the first submenu with its first item selected. Up from there wraps to the exit item
// on row 6, and a second Up passes over the separator to row 4. Letters match in either case, so
// Alt with t or T opens Tools. An item's key code works whether or not the menu is open.
TEST(Menu, ChoosesByKeyboardMouseAndItemKeys) {
  const MenuCase cases[] = {
      {"F10 then Enter", [](auto& s) { s.Press(Key::F10).Press(Key::Enter); }, {kOpenData}},
      {"Down", [](auto& s) { s.Press(Key::F10).Press(Key::Down).Press(Key::Enter); }, {kSaveData}},
      {"Up wraps and skips the separator",
       [](auto& s) { s.Press(Key::F10).Press(Key::Up).Press(Key::Up).Press(Key::Enter); },
       {kSuspendTerminal}},
      {"Right opens the next submenu",
       [](auto& s) { s.Press(Key::F10).Press(Key::Right).Press(Key::Enter); },
       {kRepair}},
      {"Left wraps to the last submenu",
       [](auto& s) { s.Press(Key::F10).Press(Key::Left).Press(Key::Enter); },
       {kSaveData}},
      {"Esc closes", [](auto& s) { s.Press(Key::F10).Press(Key::Down).Press(Key::Esc); }, {}},
      {"item key codes",
       [](auto& s) { s.Press(Key::F3).Press(Key::AltF9).Press(Key::F2); },
       {kOpenData, kRepair, kSaveData}},
      {"item key code while open", [](auto& s) { s.Press(Key::F10).Press(Key::AltF9); }, {kRepair}},
      {"Alt with a title letter",
       [](auto& s) { s.Press(*AltKeyFor('t')).Press(Key::Enter); },
       {kSaveData}},
      {"an item's letter", [](auto& s) { s.Press(*AltKeyFor('T')).Type("s"); }, {kSaveData}},
      {"click the title, then an item",
       [](auto& s) {
         // Row 3 is the second item of the box.
         s.Click({3, 0}).Click({5, 3});
       },
       {kSaveData}},
      {"drag from the title to an item",
       [](auto& s) {
         // Only the release chooses: the drag passes over the item on row 2, yet the one command
         // is that of row 4.
         s.MouseDown({3, 0}).DragTo({5, 2}).DragTo({5, 4}).MouseUp({5, 4});
       },
       {kSuspendTerminal}},
      {"drag along the bar to another submenu",
       [](auto& s) {
         // Column 10 lies in the second title, so moving there with the button held swaps the open
         // box, and row 2 is then the first item of the new one.
         s.MouseDown({3, 0}).DragTo({10, 0}).DragTo({10, 2}).MouseUp({10, 2});
       },
       {kRepair}},
      {"click outside closes",
       [](auto& s) {
         s.Click({3, 0}).Click({60, 15});
       },
       {}},
      {"release on the separator keeps it open",
       [](auto& s) {
         // Row 5 is the separator. After the release no item is selected, so Down goes to the
         // first one; had the first still been selected, Down would have led to kSaveData.
         s.Click({3, 0}).Click({5, 5}).Press(Key::Down).Press(Key::Enter);
       },
       {kOpenData}},
      {"status key text clicked",
       [](auto& s) {
         // Column 16 is the last character of F10 in the status line, and a click there acts like
         // the key and opens the menu.
         s.Click({16, 24}).Press(Key::Enter);
       },
       {kOpenData}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    c.Script(h.screen);
    // Ends the loop for every case, since Run returns only on a quit. The quit itself does not
    // show up in Commands, as the cases with an empty list rely on.
    h.screen.Press(Key::AltX);
    h.app.Run();
    EXPECT_EQ(h.app.Commands, c.Commands);
    // Fails if the loop ended early and left part of the script unplayed.
    EXPECT_TRUE(h.screen.ScriptDone());
    EXPECT_FALSE(h.app.GetMenuBar()->IsOpen());
  }
}

TEST(Menu, DrawsTheOpenSubmenuAndUncoversTheDesktopWhenClosed) {
  Harness h;
  h.screen.Press(Key::F10).Then([&] {
    // The rectangle is 32 columns by 7 rows: 30 columns between the borders, with the key names
    // flush right whatever the item's length.
    EXPECT_EQ(h.screen.Text({1, 1, 33, 8}), "┌" + Repeat("─", 30) +
                                                "┐\n"
                                                "│ Открыть" +
                                                Repeat(" ", 19) +
                                                "F3 │\n"
                                                "│ Сохранить как..." +
                                                Repeat(" ", 10) +
                                                "F2 │\n"
                                                "│ Печать+редактирование     F5 │\n"
                                                "├" +
                                                Repeat("─", 30) +
                                                "┤\n"
                                                "│ Выход" +
                                                Repeat(" ", 18) +
                                                "Alt-X │\n"
                                                "└" +
                                                Repeat("─", 30) + "┘");
    // The first item and its title on the bar are highlighted together, and the text cursor is
    // hidden while the menu is open.
    EXPECT_EQ(h.screen.ColorAt({3, 2}), Palette::MenuSelected);
    EXPECT_EQ(h.screen.ColorAt({3, 3}), Palette::MenuNormal);
    EXPECT_EQ(h.screen.ColorAt({2, 0}), Palette::MenuSelected);
    EXPECT_EQ(h.screen.Cursor(), std::nullopt);
  });
  h.screen.Press(Key::Esc).Then([&] {
    // Cells that the box had covered must show the desktop pattern again, which means they were
    // redrawn on closing.
    EXPECT_EQ(h.screen.Text({1, 1, 5, 3}), "▒▒▒▒\n▒▒▒▒");
    EXPECT_EQ(h.screen.ColorAt({2, 0}), Palette::MenuNormal);
  });
  h.screen.Press(Key::AltX);
  h.app.Run();
}

TEST(StatusLine, ShowsItsKeysWithHighlightedParts) {
  Harness h;
  h.screen.Then([&] {
    // The texts take 38 columns, and 42 blanks fill the row to the screen's width of 80.
    EXPECT_EQ(h.screen.RowText(24), " Alt-X Выход  F10 Меню  Alt-F3 Закрыть" + Repeat(" ", 42));
    EXPECT_EQ(h.screen.Text({0, 0, 22, 1}), "  Файл  Расчет  Tools ");
    // Column 1 is the start of the key name Alt-X and column 7 the start of its description, which
    // has the normal colour.
    EXPECT_EQ(h.screen.ColorAt({1, 24}), Palette::MenuHotkey);
    EXPECT_EQ(h.screen.ColorAt({7, 24}), Palette::MenuNormal);
    EXPECT_EQ(h.screen.ColorAt({16, 0}), Palette::MenuHotkey);  // the "T" of "~T~ools"
  });
  h.screen.Press(Key::AltX);
  h.app.Run();
}

// Each way must end Run by itself, as no extra Alt-X is queued here. In the menu one Up from the
// first item wraps to the exit item.
TEST(Application, QuitsByMenuItemStatusKeyAndClick) {
  const std::function<void(HeadlessBackend&)> ways[] = {
      [](auto& s) { s.Press(Key::AltX); },
      [](auto& s) { s.Press(Key::F10).Press(Key::Up).Press(Key::Enter); },
      [](auto& s) {
        s.Click({3, 24});
      },
      [](auto& s) { s.Send(Event::CommandEvent(Cmd::Quit)); },
  };
  for (const auto& way : ways) {
    Harness h;
    way(h.screen);
    h.app.Run();
    EXPECT_TRUE(h.screen.ScriptDone());
    // Cmd::Quit is handled by the loop and not passed on as a command of the program.
    EXPECT_TRUE(h.app.Commands.empty());
  }
}

TEST(Application, PassesTheProgramsCommandsUntouched) {
  Harness h;
  // The two numbers must arrive unchanged and in the order sent, with nothing added by the closing
  // Alt-X.
  h.screen.Send(Event::CommandEvent(105)).Send(Event::CommandEvent(111)).Press(Key::AltX);
  h.app.Run();
  EXPECT_EQ(h.app.Commands, (std::vector<Command>{105, 111}));
}

TEST(Application, RedrawsTheWholeScreenAfterTheTerminalWasLent) {
  Harness h;
  // Shared by the checks below through capture by reference: each one compares with the count
  // stored by the one before.
  long before = 0;
  // The first reading is taken inside the loop, so the initial drawing is already counted. F5 is
  // the key of the menu item that lends the terminal.
  h.screen.Then([&] { before = h.screen.CellsWritten(); }).Press(Key::F5).Then([&] {
    EXPECT_EQ(h.screen.SuspendCount(), 1);
    EXPECT_EQ(h.screen.ResumeCount(), 1);
    EXPECT_FALSE(h.screen.IsSuspended());
    // All 2000 cells are written again, because what was on the screen before the suspension can
    // no longer be relied on.
    EXPECT_EQ(h.screen.CellsWritten() - before, 80 * 25);
    before = h.screen.CellsWritten();
  });
  // A key that changes nothing visible must write no cells, which shows that the full redraw
  // happens once and not on every later event.
  h.screen.Type("x").Then([&] { EXPECT_EQ(h.screen.CellsWritten(), before); });
  h.screen.Press(Key::AltX);
  h.app.Run();
}

}  // namespace
}  // namespace tui_test
