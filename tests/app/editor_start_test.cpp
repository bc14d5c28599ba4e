// The editor start of "Печать+редактирование": a stand-in "edit.com" in the
// working folder records the arguments it was started with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plan_app_fixture.h"

using tui::Key::Down, tui::Key::Enter;

namespace fs = std::filesystem;

namespace {

class EditorStartTest : public PlanAppTest {
 protected:
  static void WriteRecordingEditor() {
    WriteBytes("edit.com", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > arguments\n");
    fs::permissions("edit.com", fs::perms::owner_all);
  }
};

TEST_F(EditorStartTest, TheFullNameIsTheOneArgumentAndTheScreenIsDrawnAgain) {
  WriteRecordingEditor();
  WriteBytes("report.rez", "");
  WriteBytes("my plan; $(x).dat", "");
  const struct {
    const char* typed;
    int type;  // radio button of the file type dialog
    const char* argument;
  } cases[] = {{"my plan; $(x)", 0, "my plan; $(x).dat"}, {"report", 1, "report.rez"}};
  long cellsBefore = 0;  // cells sent before the editor starts
  for (const auto& c : cases) {
    screen_.Press(tui::Key::F5).Type(c.typed).Press(Enter);
    // The type dialog opens on the kind chosen last: the first case's, 0.
    for (int i = 0; i < c.type; ++i) screen_.Press(Down);
    screen_.Then([&] { cellsBefore = screen_.CellsWritten(); }).Press(Enter).Then([&] {
      SCOPED_TRACE(c.argument);
      EXPECT_EQ(ReadBytes("arguments"), "1\n" + std::string(c.argument) + "\n");
      EXPECT_FALSE(screen_.IsSuspended());
      // Taken back and drawn whole again, not only what changed.
      EXPECT_GE(screen_.CellsWritten() - cellsBefore, 80 * 25);
      EXPECT_TRUE(Shows("Alt-X Выход"));
    });
  }
  RunToQuit();
  EXPECT_EQ(screen_.SuspendCount(), 2);
  EXPECT_EQ(screen_.ResumeCount(), 2);
}

TEST_F(EditorStartTest, AFailedStartIsSilent) {
  WriteBytes("edit.com", "not a program");  // present, but cannot be started
  WriteBytes("x.dat", "");
  screen_.Press(tui::Key::F5).Type("x").Press(Enter).Press(Enter).Then([&] {
    EXPECT_TRUE(app_.GetDesktop().Children().empty());
  });
  RunToQuit();
  EXPECT_EQ(screen_.ResumeCount(), screen_.SuspendCount());
}

}  // namespace
