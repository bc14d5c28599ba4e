// The progress window in a real terminal: on the largest plant with a row
// at every batch it shows while the repair calculation runs, Esc asks
// whether to stop, and the stopped calculation writes no report; with a
// slow disk it stays while the report goes to the disk, and Esc asks then
// too, never reaching the running-hours question.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "largest_plant.h"
#include "plant/data_file.h"
#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder.h"
#include "support/terminal_session.h"

namespace {

TEST(ProgressInATerminal, TheLargestPlantShowsProgressAndStopsOnEsc) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  ASSERT_FALSE(WriteDataFile(LargestPlant(true), (folder.Path() / "big.dat").string()));
  ProgramTerminal terminal(folder.Path());
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();
  ASSERT_NO_FATAL_FAILURE(OpenDataFile(terminal, "big"));
  terminal.Keys("M-F9");
  ASSERT_TRUE(terminal.WaitFor("расчета ППР")) << terminal.Screen();
  terminal.Keys("Enter");  // the name typed last, "big"
  ASSERT_TRUE(terminal.WaitFor("Расчет ППР: продукт ")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("Esc - прервать расчет"));
  terminal.Keys("Escape");
  ASSERT_TRUE(terminal.WaitFor("Прервать расчет?")) << terminal.Screen();
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitFor("РАСЧЕТ ПРЕРВАН")) << terminal.Screen();
  EXPECT_EQ(terminal.Screen().find("Расчет ППР: продукт"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "big.rez"));
  terminal.Keys("Enter");
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.EndedWith(0)) << terminal.Screen();
}

TEST(ProgressInATerminal, EscWhileTheReportGoesToTheDiskAsksAndOtherKeysAreDropped) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  std::filesystem::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat",
                             folder.Path() / "sample.dat");
  const std::string program = std::string(BATCHPLAN_BINARY_DIR) + "/src/batchplan";
  TerminalSession terminal("env LD_PRELOAD=" + TerminalSession::Quoted(BATCHPLAN_SLOW_FSYNC) + " " +
                               TerminalSession::Quoted(program) + "; echo exit=$?; sleep 60",
                           folder.Path());
  ASSERT_TRUE(terminal.WaitFor("Выход")) << terminal.Screen();
  ASSERT_NO_FATAL_FAILURE(OpenDataFile(terminal, "sample"));
  const std::string report = (folder.Path() / "sample.rez").string();
  // The calculation into sample.rez, Esc while its report goes to the disk,
  // and `answer` to the question.
  const auto escWhileWriting = [&](const char* answer) {
    ASSERT_NO_FATAL_FAILURE(StartRepairSchedule(terminal));
    ASSERT_TRUE(terminal.WaitFor("Расчет ППР: Запись на диск...")) << terminal.Screen();
    // Keys other than Esc typed meanwhile answer nothing.
    terminal.Text("N");
    terminal.Keys("Enter");
    TerminalSession::PauseAfterEsc();
    terminal.Keys("Escape");
    ASSERT_TRUE(terminal.WaitFor("Прервать расчет?")) << terminal.Screen();
    terminal.Keys(answer);
  };
  // "Нет": the report takes its name; the running-hours question stays.
  ASSERT_NO_FATAL_FAILURE(escWhileWriting("Escape"));
  ASSERT_TRUE(terminal.WaitFor("НАРАБОТКА АППАРАТОВ")) << terminal.Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_NE(terminal.Screen().find("НАРАБОТКА АППАРАТОВ"), std::string::npos) << terminal.Screen();
  const std::string written = ReadBytes(report);
  EXPECT_FALSE(written.empty());
  terminal.Text("Y");
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitFor("sample.rez записан")) << terminal.Screen();
  // "Да": the previous report stays, and so do the running hours.
  ASSERT_NO_FATAL_FAILURE(escWhileWriting("Enter"));
  ASSERT_TRUE(terminal.WaitFor("РАСЧЕТ ПРЕРВАН")) << terminal.Screen();
  EXPECT_EQ(ReadBytes(report), written);
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("РАСЧЕТ ПРЕРВАН")) << terminal.Screen();
}

}  // namespace
