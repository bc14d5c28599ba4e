// The chart in a real terminal: the sample loaded, F9, the chart window with
// its bars and marks, a scale step, closing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/terminal_session.h"

namespace fs = std::filesystem;

TEST(ChartTerminal, F9ShowsTheSamplesChart) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  fs::copy_file(BATCHPLAN_SOURCE_DIR "/examples/plant/sample.dat", folder.Path() / "sample.dat");
  ProgramTerminal terminal(folder.Path());
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();
  ASSERT_NO_FATAL_FAILURE(OpenDataFile(terminal, "sample"));
  terminal.Keys("F9");
  ASSERT_TRUE(terminal.WaitFor("ДИАГРАММА ПЛАНА")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("║R1             │···TO·TP··■2■·····KP··")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("Масштаб: смена 8 ч")) << terminal.Screen();
  terminal.Text("-");
  EXPECT_TRUE(terminal.WaitFor("║A              │██████ ")) << terminal.Screen();
  terminal.Keys("M-F3");
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.EndedWith(0)) << terminal.Screen();
}
