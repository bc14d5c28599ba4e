// The keys of the program in a real terminal: Enter on a focused Cancel
// writes nothing, Esc typed out of habit does not turn F5 into Alt-F5, and
// Esc then a digit is a function key; Ctrl-End and Ctrl-Home go to the ends
// of a window's text, only the active window shows its scroll bars, a field
// that failed takes the typing at once, and a terminal under 80 x 25 says
// so until it is large enough again; F1 in a dialog shows the help at its
// section and goes back to the dialog as typed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder.h"
#include "support/terminal_session.h"

namespace fs = std::filesystem;

namespace {

TEST(KeysInATerminal, FocusedCancelAndEscBeforeAFunctionKey) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat",
                folder.Path() / "sample.dat");
  const std::string sample = ReadBytes("sample.dat");
  ProgramTerminal terminal(folder.Path());
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();

  ASSERT_NO_FATAL_FAILURE(OpenDataFile(terminal, "sample"));
  // F2 shows the name; Tab to Cancel and Enter leave the file alone.
  terminal.Keys("F2");
  ASSERT_TRUE(terminal.WaitFor("для записи")) << terminal.Screen();
  terminal.Keys("Tab");
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("для записи")) << terminal.Screen();

  // Esc, then F5: the request of F5, not the calendar plan of Alt-F5.
  TerminalSession::PauseAfterEsc();
  terminal.Keys("Escape");
  ASSERT_TRUE(terminal.WaitFor("Esc: цифра = F1..F10")) << terminal.Screen();
  TerminalSession::PauseAfterEsc();
  terminal.Keys("F5");
  ASSERT_TRUE(terminal.WaitFor("печати или коррекции")) << terminal.Screen();
  terminal.Keys("Escape");
  // Esc 6 is F6, once a second has passed since the Esc that closed the
  // request (the Esc right after it does not arm the route).
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  terminal.Keys("Escape");
  TerminalSession::PauseAfterEsc();
  terminal.Text("6");
  ASSERT_TRUE(terminal.WaitFor("ОБЩИЕ СВЕДЕНИЯ")) << terminal.Screen();
  terminal.Keys("Escape");
  TerminalSession::PauseAfterEsc();
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.EndedWith(0)) << terminal.Screen();

  EXPECT_EQ(ReadBytes("sample.dat"), sample);
  EXPECT_FALSE(fs::exists(folder.Path() / "sample.re"));
}

TEST(KeysInATerminal, TextEndsScrollBarsFailedFieldAndSmallScreen) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/read.me",
                folder.Path() / "read.me");
  ProgramTerminal terminal(folder.Path());
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();

  // The help's last line and back to its first.
  terminal.Keys("F1");
  ASSERT_TRUE(terminal.WaitFor("ПЛАНИРОВАНИЕ ППР И КАЛЕНДАРНОГО ПЛАНА")) << terminal.Screen();
  terminal.Keys("C-End");
  ASSERT_TRUE(terminal.WaitFor("редактора, передается и редактору")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitGone("ПЛАНИРОВАНИЕ ППР И КАЛЕНДАРНОГО ПЛАНА")) << terminal.Screen();
  terminal.Keys("C-Home");
  ASSERT_TRUE(terminal.WaitFor("ПЛАНИРОВАНИЕ ППР И КАЛЕНДАРНОГО ПЛАНА")) << terminal.Screen();
  EXPECT_NE(terminal.Row(2).find("▲"), std::string::npos) << terminal.Screen();

  // A second window, moved off the first: only the active one shows its
  // scroll bars.
  terminal.Keys("F1");
  ASSERT_TRUE(terminal.WaitFor("ОБЩИЕ  СВЕДЕНИЯ  2")) << terminal.Screen();
  terminal.Keys("C-F5");
  terminal.Keys("Down Down Down Enter");
  for (int i = 0; i < 100 && terminal.Row(4).find("СВЕДЕНИЯ  2") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_NE(terminal.Row(4).find("СВЕДЕНИЯ  2"), std::string::npos) << terminal.Screen();
  EXPECT_EQ(terminal.Row(2).find("▲"), std::string::npos) << terminal.Screen();
  EXPECT_NE(terminal.Row(5).find("▲"), std::string::npos) << terminal.Screen();
  terminal.Keys("M-F3");
  terminal.Keys("M-F3");
  ASSERT_TRUE(terminal.WaitGone("ОБЩИЕ  СВЕДЕНИЯ")) << terminal.Screen();

  // After the error box the failed count (the second field, not the one a
  // dialog starts on) is focused and selected: typing replaces it.
  terminal.Keys("F6");
  ASSERT_TRUE(terminal.WaitFor("Число аппаратов")) << terminal.Screen();
  terminal.Keys("Tab");
  terminal.Text("qqq");
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitFor("ОШИБКА ВВОДА")) << terminal.Screen();
  // The box names the field and says what it takes.
  EXPECT_TRUE(terminal.WaitFor("\"Число продуктов\"")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("Нужно целое число от 0 до 10")) << terminal.Screen();
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("ОШИБКА ВВОДА")) << terminal.Screen();
  terminal.Text("7");
  EXPECT_TRUE(terminal.WaitGone("qqq")) << terminal.Screen();
  TerminalSession::PauseAfterEsc();
  terminal.Keys("Escape");
  ASSERT_TRUE(terminal.WaitGone("Число аппаратов")) << terminal.Screen();

  // Too small, then large enough again.
  terminal.Resize(60, 20);
  ASSERT_TRUE(terminal.WaitFor("Экран мал: нужно не менее 80 x 25, сейчас 60 x 20"))
      << terminal.Screen();
  terminal.Resize(80, 25);
  ASSERT_TRUE(terminal.WaitGone("Экран мал")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("Alt-X Выход")) << terminal.Screen();
  TerminalSession::PauseAfterEsc();
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.EndedWith(0)) << terminal.Screen();
}

TEST(KeysInATerminal, F1InADialogShowsItsSectionOfTheHelp) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/read.me",
                folder.Path() / "read.me");
  ProgramTerminal terminal(folder.Path());
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();
  terminal.Keys("F6");
  ASSERT_TRUE(terminal.WaitFor("F1 Помощь  Enter Ввод  Esc Отмена")) << terminal.Screen();
  EXPECT_EQ(terminal.Screen().find("Alt-X Выход"), std::string::npos) << terminal.Screen();
  terminal.Text("3");
  terminal.Keys("F1");
  ASSERT_TRUE(terminal.WaitFor("ПОМОЩЬ")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("║  ВВОД ДАННЫХ")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("Esc Закрыть  Ctrl-F Поиск")) << terminal.Screen();
  terminal.Keys("Escape");
  ASSERT_TRUE(terminal.WaitGone("ПОМОЩЬ")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("F1 Помощь")) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("ОБЩИЕ СВЕДЕНИЯ"), std::string::npos);
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitFor("Alt-X Выход")) << terminal.Screen();
  terminal.Keys("F6");
  ASSERT_TRUE(terminal.WaitFor("F1 Помощь")) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find(" 3 "), std::string::npos) << terminal.Screen();  // kept
  terminal.Keys("Escape");
  ASSERT_TRUE(terminal.WaitFor("Alt-X Выход")) << terminal.Screen();
  terminal.Keys("M-x");
}

}  // namespace
