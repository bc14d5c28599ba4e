// The whole application on the headless screen, in a scratch working folder:
// a test scripts the keys, runs the program until Alt-X, and looks at the
// screen on the way and at the state afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/plan_app.h"
#include "support/quit_script.h"
#include "support/scratch_folder.h"
#include "support/screen_text.h"
#include "tui/headless_backend.h"

class PlanAppTest : public testing::Test {
 protected:
  // Screen rows of the dialogs' title rows and the request's text rows (the
  // desktop starts on row 1 and every dialog of the program at its row 3).
  static constexpr int kDialogTitleRow = 4;
  static constexpr int kPromptRow = 6;
  static constexpr int kNameRow = 7;

  // Runs the program through what the script holds, then Alt-X (and
  // "Не сохранять" when asked).
  void RunToQuit() {
    PressQuit(screen_, app_);
    app_.Run();
    EXPECT_TRUE(screen_.ScriptDone());
  }

  // Whether any row of the screen shows the text (UTF-8).
  bool Shows(const std::string& text) const {
    for (int y = 0; y < screen_.Size().Y; ++y) {
      if (screen_.RowText(y).find(text) != std::string::npos) return true;
    }
    return false;
  }
  bool TitleIs(const std::string& title) const {
    return screen_.RowText(kDialogTitleRow).find(" " + title + " ") != std::string::npos;
  }

  // Copies a file of the source tree into the working folder.
  static void CopyIn(const std::string& sourcePath, const std::string& name) {
    std::filesystem::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/" + sourcePath, name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  ScratchFolder folder_;
  tui::HeadlessBackend screen_{{80, 25}};
  PlanApp app_{screen_};
};
