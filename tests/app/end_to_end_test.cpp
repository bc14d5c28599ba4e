// The program in a real terminal, as a new user meets it: the README's run
// command, then help, loading the sample, the repair calculation, its
// report in a window, closing it and quitting; and the installed program
// finding its help when the working folder has none; the command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/terminal_session.h"

namespace fs = std::filesystem;

namespace {

const std::string kSourceDir = BATCHPLAN_SOURCE_DIR;
const std::string kBinaryDir = BATCHPLAN_BINARY_DIR;

TEST(EndToEnd, NewUserRunsTheSampleThroughTheRunCommand) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  const fs::path work = folder.Path() / "plant";
  TerminalSession terminal(
      TerminalSession::Wrapped("BATCHPLAN_BUILD_DIR=" + TerminalSession::Quoted(kBinaryDir) +
                                   " BATCHPLAN_WORK_DIR=" + TerminalSession::Quoted(work.string()) +
                                   " " + TerminalSession::Quoted(kSourceDir + "/tools/run"),
                               folder.Path()),
      folder.Path());
  ASSERT_TRUE(terminal.WaitFor("Alt-X Выход", std::chrono::seconds(240))) << terminal.Screen();
  EXPECT_TRUE(fs::exists(work / "read.me") && fs::exists(work / "edit.com"));
  // What the run command printed is hidden by the screen: the status line says it.
  EXPECT_TRUE(terminal.WaitFor("/plant - новая рабочая папка")) << terminal.Screen();

  terminal.Keys("F1");
  ASSERT_TRUE(terminal.WaitFor("ПЛАНИРОВАНИЕ ППР И КАЛЕНДАРНОГО ПЛАНА")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("ОБЩИЕ  СВЕДЕНИЯ  1"));

  ASSERT_NO_FATAL_FAILURE(OpenDataFile(terminal, "sample"));
  ASSERT_NO_FATAL_FAILURE(KeepRepairSchedule(terminal));  // into "sample", the name typed last

  ASSERT_NO_FATAL_FAILURE(ShowRepairReport(terminal));
  ASSERT_TRUE(terminal.WaitFor("R1         | B               |     1 |   305.00 |  KP"))
      << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("ОБЩИЕ  СВЕДЕНИЯ  2"));

  // The help window comes to the front again, showing the lines loaded last.
  terminal.Keys("M-F3");
  ASSERT_TRUE(terminal.WaitFor("ОБЩИЕ  СВЕДЕНИЯ  1")) << terminal.Screen();
  EXPECT_EQ(terminal.Screen().find("ОБЩИЕ  СВЕДЕНИЯ  2"), std::string::npos);
  // The hours kept by "Y" are unsaved: the status line says so, and quitting asks.
  EXPECT_NE(terminal.Screen().find("sample.dat *"), std::string::npos) << terminal.Screen();
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.WaitFor("ДАННЫЕ НЕ СОХРАНЕНЫ")) << terminal.Screen();
  terminal.Text("н");  // "Не сохранять"
  ASSERT_TRUE(TerminalSession::WaitForFile(folder.Path() / "stty.after")) << terminal.Screen();

  EXPECT_EQ(ReadBytes(folder.Path() / "status"), "0\n");
  EXPECT_EQ(ReadBytes(folder.Path() / "stty.after"), ReadBytes(folder.Path() / "stty.before"));
  EXPECT_EQ(terminal.Format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0\n");
  EXPECT_EQ(ReadBytes(work / "sample.rez"),
            ReadBytes(std::string(BATCHPLAN_FIXTURES) + "/schedule/worked_example.rez"));
  // The copy in the working folder is the user's: the repository's stays.
  EXPECT_EQ(ReadBytes(work / "sample.dat"), ReadBytes(kSourceDir + "/examples/plant/sample.dat"));
}

TEST(EndToEnd, InstalledProgramFindsItsHelpOutsideAWorkingFolder) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  const fs::path prefix = folder.Path() / "prefix";
  ASSERT_EQ(std::system(("cmake --install " + TerminalSession::Quoted(kBinaryDir) + " --prefix " +
                         TerminalSession::Quoted(prefix.string()) + " >/dev/null")
                            .c_str()),
            0);
  for (const char* file : {"read.me", "sample.dat"}) {
    EXPECT_TRUE(fs::exists(prefix / "share/batchplan" / file)) << file;
  }
  EXPECT_NE(fs::status(prefix / "libexec/batchplan/edit.com").permissions() & fs::perms::owner_exec,
            fs::perms::none);
  // A new user's working folder from the installed copies; a second run
  // keeps what is there.
  const std::string initFolder = TerminalSession::Quoted((prefix / "bin/batchplan").string()) +
                                 " --init-folder " +
                                 TerminalSession::Quoted((folder.Path() / "work").string());
  ASSERT_EQ(std::system((initFolder + " >init.out").c_str()), 0);
  EXPECT_NE(ReadBytes("init.out").find("sample.dat dated.dat dated.plan.json read.me edit.com"),
            std::string::npos)
      << ReadBytes("init.out");
  WriteBytes(folder.Path() / "work/sample.dat", "mine");
  ASSERT_EQ(std::system((initFolder + " >init.out").c_str()), 0);
  EXPECT_EQ(ReadBytes(folder.Path() / "work/sample.dat"), "mine");
  EXPECT_EQ(ReadBytes(folder.Path() / "work/read.me"),
            ReadBytes(prefix / "share/batchplan/read.me"));
  EXPECT_NE(fs::status(folder.Path() / "work/edit.com").permissions() & fs::perms::owner_exec,
            fs::perms::none);
  fs::create_directory(folder.Path() / "empty");
  TerminalSession terminal(
      TerminalSession::Wrapped(TerminalSession::Quoted((prefix / "bin/batchplan").string()),
                               folder.Path()),
      folder.Path() / "empty");
  ASSERT_TRUE(terminal.WaitFor("Alt-X Выход")) << terminal.Screen();
  terminal.Keys("F1");
  EXPECT_TRUE(terminal.WaitFor("ПЛАНИРОВАНИЕ ППР И КАЛЕНДАРНОГО ПЛАНА")) << terminal.Screen();
  terminal.Keys("M-x");
  ASSERT_TRUE(TerminalSession::WaitForFile(folder.Path() / "stty.after"));
  EXPECT_EQ(ReadBytes(folder.Path() / "status"), "0\n");
}

// A terminal without an alternate screen keeps what a program drew: at the
// end the program clears it and leaves the cursor at the top, on a clean line.
TEST(EndToEnd, ATerminalWithoutAnAlternateScreenIsLeftClean) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  for (const char* term : {"linux", "vt100"}) {
    SCOPED_TRACE(term);
    ScratchFolder folder;
    TerminalSession terminal(
        TerminalSession::Wrapped("env TERM=" + std::string(term) + " " +
                                     TerminalSession::Quoted(kBinaryDir + "/src/batchplan"),
                                 folder.Path()),
        folder.Path());
    ASSERT_TRUE(terminal.WaitFor("Alt-X")) << terminal.Screen();
    terminal.Keys("M-x");
    ASSERT_TRUE(TerminalSession::WaitForFile(folder.Path() / "stty.after")) << terminal.Screen();
    EXPECT_EQ(ReadBytes(folder.Path() / "status"), "0\n");
    EXPECT_EQ(terminal.Screen().find_first_not_of(" \n"), std::string::npos) << terminal.Screen();
    EXPECT_EQ(terminal.Format("#{cursor_x} #{cursor_y}"), "0 0\n");
  }
}

TEST(CommandLine, HelpAndVersionPrintAndOtherArgumentsAreRefused) {
  ScratchFolder folder;
  const struct {
    const char* arguments;
    int status;
    const char* out;  // the start of standard output
    const char* err;  // the start of standard error
  } cases[] = {
      {"--help", 0, "Вызов: batchplan [--help | --version | --init-folder ПАПКА]\n", ""},
      {"-h", 0, "Вызов: batchplan [--help | --version | --init-folder ПАПКА]\n", ""},
      {"help", 0, "Вызов: batchplan [--help | --version | --init-folder ПАПКА]\n", ""},
      {"schedule --help", 0, "Вызов: batchplan schedule ФАЙЛ.dat [-o ОТЧЁТ]", ""},
      {"help calendar", 0, "Вызов: batchplan calendar ФАЙЛ.dat [-o ОТЧЁТ]", ""},
      {"chart x.dat -h", 0, "Вызов: batchplan chart ФАЙЛ.dat", ""},
      {"--version", 0, "batchplan 1.", ""},
      {"-x", 2, "", "batchplan: неизвестный параметр \"-x\"\nСправка: batchplan --help\n"},
      {"--help --version", 2, "", "batchplan: неизвестный параметр \"--help\""},
      // No arguments and no terminal: the screen cannot start.
      {"", 1, "", "batchplan: стандартный ввод и вывод должны быть терминалом\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const int status = std::system((TerminalSession::Quoted(kBinaryDir + "/src/batchplan") + " " +
                                    c.arguments + " >out 2>err </dev/null")
                                       .c_str());
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    EXPECT_EQ(ReadBytes("out").rfind(c.out, 0), 0u) << ReadBytes("out");
    EXPECT_EQ(ReadBytes("err").rfind(c.err, 0), 0u) << ReadBytes("err");
    if (c.status == 0) {
      EXPECT_EQ(ReadBytes("err"), "");
    }
  }
}

}  // namespace
