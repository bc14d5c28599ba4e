// SIGHUP and SIGTERM in a real terminal: with unsaved changes and a dialog
// open, the program writes a rescue file beside the current file, restores
// the terminal, says where the data went and ends by the signal; while the
// editor runs, the editor gets the signal first and is waited for.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "plant/data_file.h"
#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder.h"
#include "support/terminal_session.h"

namespace fs = std::filesystem;

namespace {

const std::string kProgram = std::string(BATCHPLAN_BINARY_DIR) + "/src/batchplan";

// The program run by the pane's shell, which writes the terminal's settings
// before and after and the exit status into the folder.
class SignalledProgram {
 public:
  explicit SignalledProgram(const fs::path& folder)
      : SignalledProgram(folder, TerminalSession::Wrapped(
                                     TerminalSession::Quoted(kProgram) + " 2> stderr", folder)) {}
  SignalledProgram(const fs::path& folder, const std::string& command)
      : folder_(folder), terminal_(command, folder) {}

  TerminalSession& Terminal() { return terminal_; }

  // The program's process: the one child of the pane's shell.
  pid_t Pid() const {
    const std::string shell = terminal_.Format("#{pane_pid}");
    const int shellPid = std::stoi(shell);
    std::ifstream children("/proc/" + std::to_string(shellPid) + "/task/" +
                           std::to_string(shellPid) + "/children");
    int pid = 0;
    children >> pid;
    return pid;
  }

  // The status the shell saw, the terminal back as it was.
  void ExpectEndedBy(int signal) {
    ASSERT_TRUE(TerminalSession::WaitForFile(folder_ / "stty.after")) << terminal_.Screen();
    EXPECT_EQ(ReadBytes(folder_ / "status"), std::to_string(128 + signal) + "\n");
    EXPECT_EQ(ReadBytes(folder_ / "stty.after"), ReadBytes(folder_ / "stty.before"));
    EXPECT_EQ(terminal_.Format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0\n");
  }

  // Loads the sample and types a new daily fund.
  void LoadAndChange(const std::string& dailyFund) {
    ASSERT_TRUE(terminal_.WaitFor("Alt-X Выход")) << terminal_.Screen();
    ASSERT_NO_FATAL_FAILURE(OpenDataFile(terminal_, "sample"));
    ASSERT_TRUE(terminal_.WaitFor("sample.dat")) << terminal_.Screen();
    terminal_.Keys("F6");
    ASSERT_TRUE(terminal_.WaitFor("ОБЩИЕ СВЕДЕНИЯ")) << terminal_.Screen();
    terminal_.Keys("Tab Tab");
    terminal_.Text(dailyFund);
    terminal_.Keys("Enter");
    ASSERT_TRUE(terminal_.WaitFor("sample.dat *")) << terminal_.Screen();
  }

 private:
  fs::path folder_;
  TerminalSession terminal_;
};

Real DailyFundIn(const fs::path& file) {
  PlantData plant;
  EXPECT_FALSE(ReadDataFile(plant, file.string()));
  return plant.DailyFund;
}

TEST(EndSignal, ChangesAreKeptInARescueFileWhateverDialogIsOpen) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat", "sample.dat");
  const struct {
    int signal;
    const char* dailyFund;
    const char* rescue;
  } cases[] = {{SIGHUP, "24", "sample.save.dat"}, {SIGTERM, "25", "sample.save1.dat"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rescue);
    fs::remove_all("stty.after");
    SignalledProgram program(folder.Path());
    program.LoadAndChange(c.dailyFund);
    program.Terminal().Keys("F7");  // a dialog open when the signal comes
    ASSERT_TRUE(program.Terminal().WaitFor("ДАННЫЕ ПО ПРОДУКТУ")) << program.Terminal().Screen();
    ASSERT_EQ(kill(program.Pid(), c.signal), 0);
    program.ExpectEndedBy(c.signal);
    EXPECT_EQ(ReadBytes(folder.Path() / "stderr"),
              "batchplan: несохранённые данные записаны в " + std::string(c.rescue) + "\n");
    EXPECT_EQ(DailyFundIn(c.rescue), std::stod(c.dailyFund));
    EXPECT_EQ(DailyFundIn("sample.dat"), 20);
  }
}

TEST(EndSignal, ATerminalThatGoesAwayLeavesTheChangesInARescueFile) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat", "sample.dat");
  {
    // The program is the pane's own process: the pane closes with the server.
    SignalledProgram program(folder.Path(),
                             "exec " + TerminalSession::Quoted(kProgram) + " 2> stderr");
    program.LoadAndChange("24");
  }
  ASSERT_TRUE(TerminalSession::WaitForFile("sample.save.dat"));
  for (int i = 0; i < 100 && ReadBytes("stderr").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(ReadBytes("stderr"), "batchplan: несохранённые данные записаны в sample.save.dat\n");
  EXPECT_EQ(DailyFundIn("sample.save.dat"), 24);
}

TEST(EndSignal, TheEditorGetsTheSignalAndIsWaitedFor) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const struct {
    int Signal;
    const char* Noted;  // what the editor notes of it
  } cases[] = {{SIGHUP, "HUP\n"}, {SIGTERM, "TERM\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Noted);
    ScratchFolder folder;
    fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat", "sample.dat");
    // An editor that notes its start, and the signal that ends it.
    WriteBytes("edit.com",
               "#!/bin/sh\n"
               "trap 'echo HUP > editor.signal; exit 0' HUP\n"
               "trap 'echo TERM > editor.signal; exit 0' TERM\n"
               "echo started > editor.started\n"
               "while :; do sleep 0.05; done\n");
    fs::permissions("edit.com", fs::perms::owner_all);
    SignalledProgram program(folder.Path());
    program.LoadAndChange("24");
    program.Terminal().Keys("F5");
    ASSERT_TRUE(program.Terminal().WaitFor("Введите имя файла печати"))
        << program.Terminal().Screen();
    program.Terminal().Keys("Enter");  // the name typed last, "sample"
    ASSERT_TRUE(program.Terminal().WaitFor("ТИП ФАЙЛА")) << program.Terminal().Screen();
    program.Terminal().Keys("Enter");
    ASSERT_TRUE(TerminalSession::WaitForFile("editor.started"));
    ASSERT_EQ(kill(program.Pid(), c.Signal), 0);
    program.ExpectEndedBy(c.Signal);
    EXPECT_EQ(ReadBytes("editor.signal"), c.Noted);
    EXPECT_EQ(DailyFundIn("sample.save.dat"), 24);
  }
}

}  // namespace
