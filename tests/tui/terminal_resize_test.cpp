// A terminal resize: the bars and the desktop follow, windows and dialogs
// stay where they are and are clipped, also at tiny sizes and while a modal
// dialog runs. Below 80 x 25 the top row says how large the screen must be.
#include <gtest/gtest.h>

#include <string>

#include "test_app.h"
#include "tui/button.h"

namespace tui_test {
namespace {

TEST(TerminalResize, BarsAndDesktopFollowWindowsStay) {
  Harness h;
  auto shown = OpenScrollingWindow(h.app, {5, 3, 45, 13}, {10, 10});
  h.screen.ResizeTo({100, 30}).Then([&] {
    EXPECT_EQ(h.screen.Text({0, 29, 12, 30}), " Alt-X Выход");
    EXPECT_EQ(h.screen.Text({96, 28, 100, 29}), "▒▒▒▒");
    EXPECT_EQ(h.screen.RowText(0).find("Экран мал"), std::string::npos);
    EXPECT_EQ(h.app.GetDesktop().Bounds(), (Rect{0, 1, 100, 29}));
    EXPECT_EQ(h.screen.Text({5, 4, 6, 5}), "╔");
  });
  h.screen.ResizeTo({70, 20}).Then([&] {
    // with the size it has now
    EXPECT_EQ(h.screen.RowText(0),
              " Экран мал: нужно не менее 80 x 25, сейчас 70 x 20" + std::string(20, ' '));
  });
  h.screen.ResizeTo({30, 8}).Then([&] {
    EXPECT_EQ(h.screen.RowText(0), " Экран мал: нужно не менее 80 ");
    EXPECT_EQ(h.screen.ColorAt({0, 0}), 0x4F);
    EXPECT_EQ(h.screen.RowText(7), " Alt-X Выход  F10 Меню  Alt-F3");
    EXPECT_EQ(h.screen.Text({5, 4, 30, 5}),
              "╔═[■]" + Repeat("═", 11) + " Report ═");  // cut at the edge
  });
  h.screen.Press(Key::AltX);
  h.app.Run();
  EXPECT_EQ(shown.window->Bounds(), (Rect{5, 3, 45, 13}));
}

TEST(TerminalResize, TinySizesKeepEverythingWorking) {
  for (Point size : {Point{20, 5}, Point{3, 2}, Point{1, 1}, Point{0, 0}}) {
    SCOPED_TRACE(size.X * 100 + size.Y);
    Harness h;
    OpenScrollingWindow(h.app, {0, 0, 75, 19}, {128, 40});
    h.screen.ResizeTo(size).Press(Key::F10).Press(Key::Down).Press(Key::Esc).Press(Key::End);
    h.screen.MouseDown({3, 1}).DragTo({10, 3}).MouseUp({10, 3}).Press(Key::AltF3);
    h.screen.ResizeTo({80, 25}).Then([&] {
      EXPECT_TRUE(h.app.GetDesktop().Children().empty());
      EXPECT_EQ(h.screen.Text({0, 24, 6, 25}), " Alt-X");
      EXPECT_EQ(h.screen.RowText(0).find("Экран мал"), std::string::npos);
    });
    h.screen.Press(Key::AltX);
    h.app.Run();
  }
}

TEST(TerminalResize, ADialogKeepsWorkingThroughIt) {
  Harness h;
  auto dialog = std::make_unique<Dialog>(Rect{10, 3, 60, 12}, "Name");
  dialog->Insert(std::make_unique<InputLine>(Rect{3, 3, 47, 4}, 20));
  dialog->Insert(std::make_unique<Button>(Rect{28, 6, 38, 8}, "~O~k", Cmd::Ok, true));
  h.screen.ResizeTo({20, 5}).Then([&] {
    // The dialog starts below the three desktop rows left: it is clipped away
    // and the status line stays whole.
    EXPECT_EQ(h.screen.Text({10, 3, 20, 4}), Repeat("▒", 10));
    EXPECT_EQ(h.screen.RowText(4), " Alt-X Выход  F10 Ме");
    EXPECT_EQ(h.screen.Cursor(), std::nullopt);  // the line's cursor is off the screen
  });
  h.screen.Type("ab").ResizeTo({80, 25}).Then([&] {
    EXPECT_EQ(h.screen.Text({14, 7, 16, 8}), "ab");
    EXPECT_EQ(h.screen.Cursor(), (Point{16, 7}));
  });
  h.screen.Press(Key::Enter);
  TransferData record{std::string()};
  EXPECT_EQ(h.app.ExecView(std::move(dialog), &record), Cmd::Ok);
  EXPECT_EQ(record, TransferData{std::string("ab")});
}

}  // namespace
}  // namespace tui_test
