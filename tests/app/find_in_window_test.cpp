// A result window in a real terminal: a help file with LF line ends shown
// line by line, and find with Ctrl-F, "n", Ctrl-G and "/" on typed Cyrillic.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/terminal_session.h"
#include "text/cp866.h"

namespace {

// The screen row (from 0) that shows `text`, or -1.
int RowOf(const std::string& screen, const std::string& text) {
  // Rows are counted from the top and the first match wins, so a text on two rows gives the upper
  // one.
  std::istringstream rows(screen);
  int index = 0;
  for (std::string row; std::getline(rows, row); ++index) {
    if (row.find(text) != std::string::npos) return index;
  }
  return -1;
}

TEST(FindInWindow, LfHelpFileAndFindInARealTerminal) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  std::string help;
  for (int i = 0; i < 60; ++i) help += "line " + std::to_string(i) + "\n";
  help += Cp866("Текущий ремонт аппарата\n");
  for (int i = 60; i < 100; ++i) help += "line " + std::to_string(i) + "\n";
  help += Cp866("ТЕКУЩИЙ РЕМОНТ, второй\n");
  WriteBytes("read.me", help);
  ProgramTerminal terminal(folder.Path());
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();
  terminal.Keys("F1");
  ASSERT_TRUE(terminal.WaitFor("line 16")) << terminal.Screen();
  EXPECT_EQ(RowOf(terminal.Screen(), "line 1 "), 3);  // one line per row

  terminal.Keys("C-f");
  ASSERT_TRUE(terminal.WaitFor("Искать текст")) << terminal.Screen();
  terminal.Text("ремонт");
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitFor("Текущий ремонт аппарата")) << terminal.Screen();
  // A third of the window's 17 rows below its top row, the lines before it in view
  EXPECT_EQ(RowOf(terminal.Screen(), "Текущий ремонт аппарата"), 2 + 5);

  terminal.Keys("n");
  ASSERT_TRUE(terminal.WaitFor("ТЕКУЩИЙ РЕМОНТ, второй")) << terminal.Screen();
  terminal.Keys("C-g");
  ASSERT_TRUE(terminal.WaitFor("Текст не найден")) << terminal.Screen();
  terminal.Keys("Enter");
  terminal.Keys("C-PgUp");
  ASSERT_TRUE(terminal.WaitFor("line 0 ")) << terminal.Screen();
  terminal.Keys("/");
  ASSERT_TRUE(terminal.WaitFor("Искать текст")) << terminal.Screen();
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitFor("Текущий ремонт аппарата")) << terminal.Screen();
  // A third of the window's 17 rows below its top row, the lines before it in view
  EXPECT_EQ(RowOf(terminal.Screen(), "Текущий ремонт аппарата"), 2 + 5);
  terminal.Keys("M-x");
}

}  // namespace
