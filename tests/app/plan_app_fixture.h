// The program's harness (PlanScreen) as a fixture, in a scratch working
// folder: a test scripts the keys, runs the program until Alt-X, and looks at
// the screen on the way and at the state afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/plan_app.h"
#include "support/headless_backend.h"
#include "support/plan_screen.h"
#include "support/scratch_folder.h"
#include "support/screen_text.h"

class PlanAppTest : public testing::Test {
 protected:
  // Screen rows of the dialogs' title rows and the request's text rows (the
  // desktop starts on row 1 and every dialog of the program at its row 3).
  static constexpr int kDialogTitleRow = 4;
  static constexpr int kPromptRow = 6;
  static constexpr int kNameRow = 7;

  // Runs the program through what the script holds, then Alt-X (and
  // "Не сохранять" when asked).
  void RunToQuit() { program_.Run(); }

  // Whether any row of the screen shows the text (UTF-8).
  bool Shows(const std::string& text) const { return program_.Shows(text); }
  bool TitleIs(const std::string& title) const {
    return screen_.RowText(kDialogTitleRow).find(" " + title + " ") != std::string::npos;
  }

  // Copies a file of the source tree into the working folder.
  static void CopyIn(const std::string& sourcePath, const std::string& name) {
    std::filesystem::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/" + sourcePath, name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  ScratchFolder folder_;
  PlanScreen program_;
  tui::HeadlessBackend& screen_ = program_.Screen;
  PlanApp& app_ = program_.App;
};
