// The end signals in a real terminal: with unsaved changes and a dialog
// open, in every phase of a long calculation and of the chart window, the
// program writes a rescue file beside the current file, restores the
// terminal, says where the data went and ends by the signal; while the
// editor runs, the editor's whole process group gets the signal first and
// the editor is waited for. A stop from outside gives the terminal back.
#include <gtest/gtest.h>
#include <signal.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "largest_plant.h"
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

  // The status the shell saw, the terminal back as it was. A chart being
  // built notes the signal and ends once it is built: the largest plant's
  // takes tens of seconds in a sanitizer build.
  void ExpectEndedBy(int signal) {
    ASSERT_TRUE(TerminalSession::WaitForFile(folder_ / "stty.after", std::chrono::seconds(90)))
        << terminal_.Screen();
    EXPECT_EQ(ReadBytes(folder_ / "status"), std::to_string(128 + signal) + "\n");
    EXPECT_EQ(ReadBytes(folder_ / "stty.after"), ReadBytes(folder_ / "stty.before"));
    EXPECT_EQ(terminal_.Format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0\n");
  }

  // Waits until the program's state (as /proc shows it) is `state`.
  static bool WaitForState(pid_t pid, char state) {
    for (int i = 0; i < 200; ++i) {
      std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
      std::string line;
      std::getline(stat, line);
      const std::size_t end = line.rfind(')');
      if (end != std::string::npos && end + 2 < line.size() && line[end + 2] == state) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Loads a data file (the sample unless named) and types a new daily fund.
  void LoadAndChange(const std::string& dailyFund, const std::string& name = "sample") {
    ASSERT_TRUE(terminal_.WaitFor("Alt-X Выход")) << terminal_.Screen();
    ASSERT_NO_FATAL_FAILURE(OpenDataFile(terminal_, name));
    ASSERT_TRUE(terminal_.WaitFor(name + ".dat")) << terminal_.Screen();
    terminal_.Keys("F6");
    ASSERT_TRUE(terminal_.WaitFor("ОБЩИЕ СВЕДЕНИЯ")) << terminal_.Screen();
    terminal_.Keys("Tab Tab");
    terminal_.Text(dailyFund);
    terminal_.Keys("Enter");
    ASSERT_TRUE(terminal_.WaitFor(name + ".dat *")) << terminal_.Screen();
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

TEST(EndSignal, TheEditorsWholeGroupGetsTheSignalAndIsWaitedFor) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const struct {
    int Signal;
    const char* Noted;  // what the editor and the program it started note of it
  } cases[] = {{SIGHUP, "HUP\n"}, {SIGTERM, "TERM\n"}, {SIGINT, "INT\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Noted);
    ScratchFolder folder;
    fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat", "sample.dat");
    // An editor that notes its process group and the terminal's foreground
    // group once it has the terminal (handed over just after its start),
    // then waits for a program of its own; each notes the signal that ends it.
    const std::string traps =
        "for s in HUP TERM INT; do trap \"echo $s > $0.signal; exit 0\" $s; done\n";
    WriteBytes("edit.com", "#!/bin/sh\n" + traps +
                               "for i in $(seq 100); do\n"
                               "  set -- $(cat /proc/$$/stat)\n"
                               "  [ \"$5\" = \"$8\" ] && break\n"
                               "  sleep 0.02\n"
                               "done\n"
                               "echo \"$5 $8\" > editor.group\n"
                               "./child\n");
    WriteBytes("child", "#!/bin/sh\n" + traps +
                            "echo started > editor.started\n"
                            "while :; do sleep 0.05; done\n");
    fs::permissions("edit.com", fs::perms::owner_all);
    fs::permissions("child", fs::perms::owner_all);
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
    EXPECT_EQ(ReadBytes("child.signal"), c.Noted);
    EXPECT_EQ(ReadBytes("./edit.com.signal"), c.Noted);
    // A group of its own, which had the terminal.
    std::istringstream groups(ReadBytes("editor.group"));
    pid_t group = 0, foreground = 0;
    groups >> group >> foreground;
    EXPECT_EQ(group, foreground);
    EXPECT_NE(group, getpgid(program.Pid()));
    EXPECT_EQ(DailyFundIn("sample.save.dat"), 24);
  }
}

// A stop asked from outside gives the terminal back before the program
// stops; the continue takes it again and draws the whole screen.
TEST(EndSignal, AStopFromOutsideRestoresTheTerminalAndTheContinueRepaints) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat", "sample.dat");
  SignalledProgram program(folder.Path());
  program.LoadAndChange("24");
  const pid_t pid = program.Pid();
  ASSERT_EQ(kill(pid, SIGTSTP), 0);
  ASSERT_TRUE(program.WaitForState(pid, 'T'));
  EXPECT_EQ(program.Terminal().Format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"),
            "0 1 0\n");
  ASSERT_EQ(kill(pid, SIGCONT), 0);
  // The alternate screen comes back empty: what shows was drawn again.
  ASSERT_TRUE(program.Terminal().WaitFor("sample.dat *")) << program.Terminal().Screen();
  EXPECT_EQ(program.Terminal().Format("#{alternate_on} #{mouse_any_flag}"), "1 1\n");
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  program.ExpectEndedBy(SIGTERM);
  EXPECT_EQ(DailyFundIn("sample.save.dat"), 24);
}

// Every phase of a long calculation and of the chart window, with unsaved
// changes: the program ends by the signal (status 128 + n), the rescue file
// holds the changes and standard error says so, the terminal is as it was
// and no temporary file is left.
struct Phase {
  const char* Name;
  int Signal;
};

class EndSignalPhase : public testing::TestWithParam<Phase> {};

// The largest plant (a row at every batch), and one whose cycle is 10^12 h.
void WritePlants() {
  ASSERT_FALSE(WriteDataFile(LargestPlant(true), "big.dat"));
  PlantData plant;
  plant.ProductCount = 1;
  plant.ApparatusCount = 1;
  plant.DailyFund = 24;
  plant.ProductNames[1] = PadToWidth("P", kProductNameWidth);
  plant.Products[1] = {.CycleTime = 1e12, .FirstBatchEnd = 1e12, .OutputVolume = 7, .BatchSize = 1};
  plant.ApparatusNames[1] = PadToWidth("A", kApparatusNameWidth);
  plant.Apparatus[1].WorkTime[1] = 1;
  plant.Apparatus[1].ServiceInterval = 1;
  plant.Apparatus[1].RepairPeriod = 2;
  plant.Apparatus[1].RepairCycle = 4;
  ASSERT_FALSE(WriteDataFile(plant, "long.dat"));
}

// The size of the report being written (its temporary file), 0 when none.
std::uintmax_t ReportBeingWritten() {
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename();
    if (name.starts_with(".batchplan-") && name.ends_with(".tmp")) {
      std::error_code error;
      const std::uintmax_t size = fs::file_size(entry.path(), error);
      return error ? 0 : size;
    }
  }
  return 0;
}

// Brings the program to the phase.
void EnterPhase(TerminalSession& terminal, const std::string& phase) {
  if (phase.starts_with("chart")) {
    terminal.Keys("F9");
    if (phase == "chart being built") return;
    ASSERT_TRUE(terminal.WaitFor("ДИАГРАММА ПЛАНА")) << terminal.Screen();
    terminal.Text("----");
    terminal.Keys("End");
    ASSERT_TRUE(terminal.WaitFor("сут  Сутки: 32")) << terminal.Screen();
    return;
  }
  terminal.Keys("M-F9");
  ASSERT_TRUE(terminal.WaitFor("расчета ППР")) << terminal.Screen();
  terminal.Keys("Enter");  // the name typed last, "big"
  ASSERT_TRUE(terminal.WaitFor("Расчет ППР: продукт ")) << terminal.Screen();
  if (phase == "stop question") {
    terminal.Keys("Escape");
    ASSERT_TRUE(terminal.WaitFor("Прервать расчет?")) << terminal.Screen();
  } else if (phase == "report flushed and synced") {
    // The last product, then the report no longer grows: its last blocks
    // are on their way to the disk (or, on a slow day, it is in place and
    // the running-hours question has come).
    for (int i = 0; i < 1800; ++i) {
      const std::string screen = terminal.Screen();
      if (screen.find("продукт 10 из 10") != std::string::npos ||
          screen.find("НАРАБОТКА АППАРАТОВ") != std::string::npos) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (std::uintmax_t size = ReportBeingWritten(); size != 0;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      const std::uintmax_t now = ReportBeingWritten();
      if (now == size) break;
      size = now;
    }
  }
}

TEST_P(EndSignalPhase, EndsWithTheRescueWrittenAndTheTerminalRestored) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const Phase& phase = GetParam();
  ScratchFolder folder;
  ASSERT_NO_FATAL_FAILURE(WritePlants());
  const std::string file =
      std::string(phase.Name) == "chart at the week scale, End" ? "long" : "big";
  SignalledProgram program(folder.Path());
  ASSERT_NO_FATAL_FAILURE(program.LoadAndChange("25", file));
  ASSERT_NO_FATAL_FAILURE(EnterPhase(program.Terminal(), phase.Name));
  ASSERT_EQ(kill(program.Pid(), phase.Signal), 0);
  program.ExpectEndedBy(phase.Signal);
  EXPECT_EQ(ReadBytes("stderr"),
            "batchplan: несохранённые данные записаны в " + file + ".save.dat\n");
  EXPECT_EQ(DailyFundIn(file + ".save.dat"), 25);
  EXPECT_EQ(ReportBeingWritten(), 0u);
}

const Phase kPhases[] = {
    {"progress window", SIGTERM},
    {"progress window", SIGHUP},
    {"progress window", SIGINT},
    {"stop question", SIGTERM},
    {"stop question", SIGHUP},
    {"report flushed and synced", SIGTERM},
    {"report flushed and synced", SIGHUP},
    {"chart being built", SIGTERM},
    {"chart being built", SIGHUP},
    {"chart at the week scale, End", SIGTERM},
    {"chart at the week scale, End", SIGHUP},
    {"chart at the week scale, End", SIGQUIT},
};

INSTANTIATE_TEST_SUITE_P(EveryPhase, EndSignalPhase, testing::ValuesIn(kPhases),
                         [](const testing::TestParamInfo<Phase>& trial) {
                           std::string name = std::string(trial.param.Name) + "_" +
                                              sigabbrev_np(trial.param.Signal);
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
