// The progress window in a real terminal on the largest plant with a row at
// every batch: it shows while the repair calculation runs, Esc asks whether
// to stop, and the stopped calculation is followed by the running-hours
// question. The report stops at a fraction of its 1.4 GB.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "largest_plant.h"
#include "plant/data_file.h"
#include "support/program_steps.h"
#include "support/scratch_folder.h"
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
  ASSERT_TRUE(terminal.WaitFor("НАРАБОТКА АППАРАТОВ")) << terminal.Screen();
  EXPECT_EQ(terminal.Screen().find("Расчет ППР: продукт"), std::string::npos);
  const auto size = std::filesystem::file_size(folder.Path() / "big.rez");
  EXPECT_GT(size, 0u);
  EXPECT_LT(size, 1000000000u);
  terminal.Text("N");
  terminal.Keys("Enter");
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.EndedWith(0)) << terminal.Screen();
}

}  // namespace
