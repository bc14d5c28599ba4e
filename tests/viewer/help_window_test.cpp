// The help's sections: every one that a dialog's F1 opens is a heading of
// the shipped read.me, and the window opens at it.
#include "viewer/help_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "dialogs/help_sections.h"
#include "lines/line_index.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder.h"
#include "text/cp866.h"

namespace {

std::unique_ptr<LineIndex> Lines(const std::string& name) {
  auto opened = OpenLines(name);
  return std::move(std::get<std::unique_ptr<LineIndex>>(opened));
}

TEST(HelpSections, EachIsAHeadingOfTheShippedHelp) {
  const auto lines = Lines(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/read.me");
  for (const char* section : HelpSection::kAll) {
    SCOPED_TRACE(section);
    const int line = SectionLine(*lines, Cp866(section));
    ASSERT_GT(line, 0);
    EXPECT_TRUE(std::string(lines->Line(line + 1)).starts_with("  ---"));
  }
}

TEST(HelpSections, TheHeadingAloneOnItsLineIsTheSection) {
  ScratchFolder folder;
  std::string text = Cp866("ОКНА и ДИАЛОГИ: см. ниже\r\n  диалоги\r\n");
  for (int i = 0; i < 30; ++i) text += "text\r\n";
  text += Cp866("  ДИАЛОГИ\r\n  -------\r\n");
  for (int i = 0; i < 30; ++i) text += "text\r\n";
  WriteBytes("help", text);
  const auto lines = Lines("help");
  EXPECT_EQ(SectionLine(*lines, Cp866("ДИАЛОГИ")), 32);
  EXPECT_EQ(SectionLine(*lines, Cp866("ПОИСК")), 0);  // none: the top
  // The window opens with the heading on its first row.
  HelpWindow window(Lines("help"), "help", Cp866("ДИАЛОГИ"));
  EXPECT_EQ(window.Interior().Delta().Y, 32);
  EXPECT_EQ(window.Note(), "help");
}

}  // namespace
