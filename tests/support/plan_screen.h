// The one harness that drives the whole program on the headless screen: a
// script of keys and checks on `Screen`, then Run() plays it through the
// application's own loop and quits. One instance per run, so that a table of
// cases builds a fresh program for each (PlanAppTest wraps one in a fixture
// with a scratch working folder). Every data entry dialog and the input
// error box stand at (10, 3) of the desktop, so cells are given relative to
// that corner.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/plan_app.h"
#include "support/headless_backend.h"
#include "support/quit_script.h"
#include "support/screen_text.h"
#include "text/cp866.h"

struct PlanScreen {
  // The screen cell of a cell of the dialog at the desktop's (10, 3); the
  // desktop starts below the menu bar.
  static tui::Point At(int x, int y) { return {10 + x, 3 + 1 + y}; }

  // What the screen shows at a cell of the dialog, as UTF-8.
  std::string TextAt(int x, int y, int length) const {
    return ScreenText(Screen, At(x, y), length);
  }
  // A label's text as drawn from its rectangle's left cell (one blank before it).
  std::string LabelAt(int x, int y, int length) const { return TextAt(x + 1, y, length); }

  // The title of the dialog on the screen exactly, without the blank that
  // the frame shows on each side of it.
  std::string Title() const {
    std::string top;
    for (int x = At(0, 0).X; x < Screen.Size().X; ++x) {
      const unsigned char c = Screen.CellAt({x, At(0, 0).Y}).Char;
      top += static_cast<char>(c);
      if (c == kTopRight) break;
    }
    const std::size_t first = top.find(std::string{static_cast<char>(kFrame), ' '});
    const std::size_t last = top.rfind(std::string{' ', static_cast<char>(kFrame)});
    if (first == std::string::npos || last == std::string::npos || last <= first + 1) return "";
    return Cp866ToUtf8(top.substr(first + 2, last - first - 2));
  }

  // The text of a dialog row from column 3 to the frame, without blanks
  // around it.
  std::string RowAt(int y) const {
    int length = 0;
    while (3 + length < Screen.Size().X - At(0, 0).X &&
           Screen.CellAt(At(3 + length, y)).Char != kSide) {
      ++length;
    }
    std::string text = TextAt(3, y, length);
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
  }

  // A dialog's whole rectangle (dialog cells, as Bounds gives them: the
  // corner of the dialog at the desktop's (10, 3) is (0, 0)) as UTF-8 rows
  // joined by newlines, for comparing a whole dialog with a literal block.
  std::string Snapshot(tui::Rect cells) const {
    std::string rows;
    for (int y = cells.Y1; y < cells.Y2; ++y) {
      if (y > cells.Y1) rows += '\n';
      rows += TextAt(cells.X1, y, cells.Width());
    }
    return rows;
  }

  // Whether any row of the screen shows the text (UTF-8).
  bool Shows(const std::string& text) const {
    for (int y = 0; y < Screen.Size().Y; ++y) {
      if (Screen.RowText(y).find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Whether the title is one of the message boxes' (input errors, failures
  // of files and of the plant data, what comes first).
  static bool IsMessageBox(const std::string& title) {
    return title == "ОШИБКА ВВОДА" || title == "ОШИБКА ФАЙЛА" || title == "ОШИБКА В ДАННЫХ" ||
           title == "ПОРЯДОК РАБОТЫ";
  }

  // Notes which dialog the screen shows: its title and its first label (a
  // message box with its lines, the third where it has one), or "desktop"
  // when none is open, into `Seen`.
  tui::HeadlessBackend& Note() {
    return Screen.Then([this] {
      if (Screen.CellAt(At(0, 0)).Char != kTopLeft) {
        Seen.push_back("desktop");
        return;
      }
      std::string note = Title() + " | " + (RowAt(2).empty() ? RowAt(3) : RowAt(2));
      if (IsMessageBox(Title())) {
        note += " | " + RowAt(3);
        if (!RowAt(4).empty()) note += " | " + RowAt(4);
      }
      Seen.push_back(note);
    });
  }

  // Types the texts into the dialog's lines from the first on, Tab between
  // them (an empty text leaves its line as it is), and presses Enter (Ok).
  tui::HeadlessBackend& Ok(const std::vector<std::string>& texts) {
    for (std::size_t k = 0; k < texts.size(); ++k) {
      if (k > 0) Screen.Press(tui::Key::Tab);
      if (!texts[k].empty()) Screen.Type(texts[k]);
    }
    return Screen.Press(tui::Key::Enter);
  }
  tui::HeadlessBackend& Cancel() { return Screen.Press(tui::Key::Esc); }

  // Ok in the apparatus chain's stage dialog: the name typed over the stored
  // one (nothing typed when empty), a radio row clicked (none when negative).
  tui::HeadlessBackend& Stage(const std::string& name, int row) {
    if (!name.empty()) Screen.Type(name);
    if (row >= 0) Screen.Click(At(4, 7 + row));
    return Screen.Press(tui::Key::Enter);
  }
  // Ok in the chain's working mode dialog with a radio row clicked.
  tui::HeadlessBackend& Mode(int row) {
    return Screen.Click(At(4, 5 + row)).Press(tui::Key::Enter);
  }

  // Plays the script, then quits the program without saving; the script
  // must be used up.
  void Run() {
    PressQuit(Screen, App);
    App.Run();
    EXPECT_TRUE(Screen.ScriptDone());
  }

  // The active frame's glyphs.
  static constexpr unsigned char kTopLeft = 0xC9, kFrame = 0xCD, kTopRight = 0xBB, kSide = 0xBA;

  tui::HeadlessBackend Screen{{80, 25}};
  PlanApp App{Screen};
  PlantData& Plant = App.State().Plant;
  std::vector<std::string> Seen;
};
