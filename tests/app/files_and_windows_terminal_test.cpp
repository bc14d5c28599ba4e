// Nothing lost or hidden, in a real terminal: a name typed with its
// extension loads; each result window keeps showing its own file after
// another one opens; F3 over unsaved changes asks first; saving over another
// existing file asks before replacing it, and Cancel leaves it as it was.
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

TEST(FilesAndWindowsInATerminal, OwnFilesQuestionsAndTypedExtensions) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  const std::string examples = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/";
  fs::copy_file(examples + "sample.dat", folder.Path() / "sample.dat");
  fs::copy_file(examples + "read.me", folder.Path() / "read.me");
  WriteBytes("other.dat", "  0  0 24.00 \r\n");
  ProgramTerminal terminal(folder.Path());
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();

  // The help in window 1.
  terminal.Keys("F1");
  ASSERT_TRUE(terminal.WaitFor("ПЛАНИРОВАНИЕ ППР И КАЛЕНДАРНОГО ПЛАНА")) << terminal.Screen();

  // "sample.dat" typed with its extension loads the sample.
  ASSERT_NO_FATAL_FAILURE(OpenDataFile(terminal, "sample.dat"));
  ASSERT_TRUE(terminal.WaitGone("существующего файла данных")) << terminal.Screen();
  EXPECT_EQ(terminal.Screen().find("Файл не найден"), std::string::npos) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("sample.dat\n"), std::string::npos) << terminal.Screen();

  // The repair report, kept (Y): the plant now differs from its file.
  ASSERT_NO_FATAL_FAILURE(KeepRepairSchedule(terminal));

  // The report in window 2; window 1 still shows the help. The status line
  // shows the current file again once the report's notice has gone.
  ASSERT_NO_FATAL_FAILURE(ShowRepairReport(terminal));
  ASSERT_TRUE(terminal.WaitFor("sample.dat *")) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitFor("ОБЩИЕ  СВЕДЕНИЯ  2")) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitFor("R1         | B")) << terminal.Screen();
  terminal.Keys("M-1");
  ASSERT_TRUE(terminal.WaitFor("ПЛАНИРОВАНИЕ ППР И КАЛЕНДАРНОГО ПЛАНА")) << terminal.Screen();
  EXPECT_EQ(terminal.Screen().find("R1         | B"), std::string::npos) << terminal.Screen();

  // F3 over unsaved changes asks first; Cancel keeps everything.
  terminal.Keys("F3");
  ASSERT_TRUE(terminal.WaitFor("ДАННЫЕ НЕ СОХРАНЕНЫ")) << terminal.Screen();
  TerminalSession::PauseAfterEsc();
  terminal.Keys("Escape");
  ASSERT_TRUE(terminal.WaitGone("ДАННЫЕ НЕ СОХРАНЕНЫ")) << terminal.Screen();

  // Saving over another existing file asks; Cancel leaves it alone.
  terminal.Keys("F2");
  ASSERT_TRUE(terminal.WaitFor("для записи")) << terminal.Screen();
  terminal.Text("other");
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitFor("существует. Заменить?")) << terminal.Screen();
  TerminalSession::PauseAfterEsc();
  terminal.Keys("Escape");
  ASSERT_TRUE(terminal.WaitGone("существует. Заменить?")) << terminal.Screen();
  EXPECT_EQ(ReadBytes("other.dat"), "  0  0 24.00 \r\n");
  TerminalSession::PauseAfterEsc();
  terminal.Keys("Escape");

  // Quitting asks too; "Не сохранять" ends the program.
  TerminalSession::PauseAfterEsc();
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.WaitFor("ДАННЫЕ НЕ СОХРАНЕНЫ")) << terminal.Screen();
  terminal.Keys("Tab");
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.EndedWith(0)) << terminal.Screen();
  EXPECT_EQ(ReadBytes("sample.dat"), ReadBytes(examples + "sample.dat"));
}

// A report far longer than what opening counts at once: Ctrl-End, typed as
// soon as the window shows, goes to its true last line, as Ctrl-PgDn does.
TEST(FilesAndWindowsInATerminal, CtrlEndOnAFileStillCountedGoesToItsEnd) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  std::string block;
  for (int i = 0; i < 1'000'000; ++i) block += "x\r\n";
  std::string text;
  for (int i = 0; i < 24; ++i) text += block;
  WriteBytes("big.rez", text + "the last line\r\n");
  const std::string program = std::string(BATCHPLAN_BINARY_DIR) + "/src/batchplan";
  TerminalSession terminal(TerminalSession::Quoted(program) + "; sleep 60", folder.Path());
  ASSERT_TRUE(terminal.WaitFor("Alt-X Выход")) << terminal.Screen();
  for (const std::string key : {"C-End", "C-PgDn"}) {
    SCOPED_TRACE(key);
    // The type dialog first opens on the data file, then on the report.
    ASSERT_NO_FATAL_FAILURE(ViewRepairReport(terminal, "big", key == "C-End" ? 1 : 0));
    terminal.Keys(key);
    ASSERT_TRUE(terminal.WaitFor("the last line")) << terminal.Screen();
    terminal.Keys("M-F3");
    ASSERT_TRUE(terminal.WaitGone("the last line")) << terminal.Screen();
  }
}

}  // namespace
