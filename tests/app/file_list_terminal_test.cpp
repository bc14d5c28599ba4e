// The file request's list in a real terminal: the folder and its files of
// the requested kind, names that cannot be shown as they are drawn with
// escapes (nothing of them reaches the terminal raw), Tab completing a
// name, and the errors: a folder that does not read, a missing file named
// with its full name, a listed name the program cannot type.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder.h"
#include "support/terminal_session.h"

namespace fs = std::filesystem;

namespace {

TEST(FileListInATerminal, ListCompletionAndErrors) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat",
                folder.Path() / "sample.dat");
  fs::create_directory(folder.Path() / "sub");
  WriteBytes("report.rez", "");
  WriteBytes("bell\x07\x1b[2J.dat", "");
  WriteBytes("caf\xc3\xa9.dat", "");
  ProgramTerminal terminal(folder.Path());
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();

  // The folder, then its subfolders and data files; the report is not a
  // data file.
  terminal.Keys("F3");
  ASSERT_TRUE(terminal.WaitFor("Папка: " + folder.Path().string())) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitFor("sample.dat")) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("sub/"), std::string::npos) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("bell\\x07\\x1B[2J.dat"), std::string::npos)
      << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("caf\\u00E9.dat"), std::string::npos) << terminal.Screen();
  EXPECT_EQ(terminal.Screen().find("report.rez"), std::string::npos) << terminal.Screen();
  EXPECT_NE(terminal.Screen().find("Tab - дополнить имя"), std::string::npos) << terminal.Screen();

  // The name with control characters, picked: a box says why it cannot be
  // used, and the request goes on.
  terminal.Keys("Tab");
  terminal.Keys("Down Down Enter");
  ASSERT_TRUE(terminal.WaitFor("Имя этого файла не ввести")) << terminal.Screen();
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("Имя этого файла не ввести")) << terminal.Screen();

  // A folder that does not read says why; Ok then names the file looked for.
  terminal.Keys("BTab");
  terminal.Text("missing/x");
  ASSERT_TRUE(terminal.WaitFor("Папка не читается: нет такого файла или папки"))
      << terminal.Screen();
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitFor("Нет файла missing/x.dat")) << terminal.Screen();
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("Нет файла")) << terminal.Screen();

  // "sa" and Tab complete to "sample", which Enter loads.
  ASSERT_TRUE(terminal.WaitFor("ЗАПРОС ФАЙЛА")) << terminal.Screen();
  terminal.Text("sa");
  terminal.Keys("Tab");
  ASSERT_TRUE(terminal.WaitFor("sample ")) << terminal.Screen();
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("ЗАПРОС ФАЙЛА")) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitFor("sample.dat\n")) << terminal.Screen();

  // The next request offers it first.
  terminal.Keys("F2");
  ASSERT_TRUE(terminal.WaitFor("недавний")) << terminal.Screen();
  TerminalSession::PauseAfterEsc();
  terminal.Keys("Escape");
  ASSERT_TRUE(terminal.WaitGone("ЗАПРОС ФАЙЛА")) << terminal.Screen();
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.EndedWith(0)) << terminal.Screen();
}

}  // namespace
