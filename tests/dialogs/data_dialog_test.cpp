// The dialog pattern through the headless screen: the input error box, and a
// data dialog of three real fields run as a user would run it.
#include "dialogs/data_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/input_error_box.h"
#include "support/headless_backend.h"
#include "support/screen_text.h"
#include "text/cp866.h"
#include "tui/palette.h"

using tui::Key::Enter, tui::Key::Esc, tui::Key::Tab;

namespace {

// The desktop starts below the menu bar: a dialog row y is screen row y + 1.
constexpr int kDesktopTop = 1;

class DialogPattern : public testing::Test {
 protected:
  tui::HeadlessBackend screen_{{80, 25}};
  tui::Application app_{screen_};
};

TEST_F(DialogPattern, ErrorBoxShowsBothLinesAndAnyCloseReturns) {
  const tui::Point box = {10, 3 + kDesktopTop};
  const struct {
    const char* how;
    std::function<void(tui::HeadlessBackend&)> close;
  } closes[] = {
      {"Enter", [](tui::HeadlessBackend& s) { s.Press(Enter); }},
      {"Esc", [](tui::HeadlessBackend& s) { s.Press(Esc); }},
      {"click on Ok",
       [&](tui::HeadlessBackend& s) {
         s.Click({box.X + 28, box.Y + 6});
       }},
  };
  for (const auto& c : closes) {
    SCOPED_TRACE(c.how);
    screen_.Then([&] {
      EXPECT_NE(screen_.RowText(box.Y).find("ОШИБКА ВВОДА"), std::string::npos);
      // A label shows its text after one blank.
      EXPECT_EQ(ScreenText(screen_, {box.X + 2, box.Y + 2}, 24), " Ошибка ввода переменной");
      // The tildes are not shown; the quoted name between them is highlighted.
      EXPECT_EQ(ScreenText(screen_, {box.X + 2, box.Y + 3}, 18), " \"Файл не найден\" ");
      EXPECT_NE(screen_.ColorAt({box.X + 3, box.Y + 3}), screen_.ColorAt({box.X + 3, box.Y + 2}));
      EXPECT_NE(ScreenText(screen_, {box.X + 25, box.Y + 6}, 10).find("Ok"), std::string::npos);
      // The box covers (10, 3, 60, 12) of the desktop and nothing beyond.
      EXPECT_NE(screen_.CellAt({box.X + 49, box.Y + 4}), screen_.CellAt({box.X + 50, box.Y + 4}));
    });
    c.close(screen_);
    // Returns; a box left open would wait for more of the script and throw.
    InputErrorBox(app_, Cp866("Ошибка ввода переменной"), Cp866("~\"Файл не найден\"~"));
  }
}

// Three real fields of a plant record, each converted and stored in turn.
struct ThreeFields {
  Real First = 1, Second = 2, Third = 3;
};

// Shown first as "1", "2" and "3" (the fields' own values).
DialogDescription ThreeFieldDialog(ThreeFields& fields) {
  const auto input = [](const char* label, int row, Real& target, const char* shown) {
    return DialogInput{.Label = Cp866(label),
                       .LabelBounds = {2, row, 47, row + 1},
                       .Bounds = {3, row + 1, 47, row + 2},
                       .Binding = BindReal(target, shown, "~\"" + Cp866(label) + "\"~")};
  };
  return {.Bounds = {10, 3, 60, 20},
          .Title = Cp866("ПРОБА"),
          .Inputs = {input("Первое", 2, fields.First, "1"), input("Второе", 4, fields.Second, "2"),
                     input("Третье", 6, fields.Third, "3")},
          .ButtonRow = 14};
}

// Screen cell of a dialog cell of ThreeFieldDialog.
tui::Point At(int x, int y) { return {10 + x, 3 + kDesktopTop + y}; }

TEST_F(DialogPattern, FailingFieldStoresWhatCameBeforeShowsTheTextsAgainAndCancelPutsBack) {
  ThreeFields fields;
  screen_.Then([&] { EXPECT_EQ(ScreenText(screen_, At(4, 3), 1), "1"); })
      .Type("10")
      .Press(Tab)
      .Type("x")
      .Press(Tab)
      .Type("30")
      .Press(Enter)
      .Then([&] {
        EXPECT_EQ(fields.First, 10);
        EXPECT_EQ(fields.Second, 0);
        EXPECT_EQ(fields.Third, 3);  // not looked at after the failure
        EXPECT_EQ(ScreenText(screen_, {13, 6}, 23), "Ошибка ввода переменной");
        EXPECT_EQ(ScreenText(screen_, {13, 7}, 8), "\"Второе\"");
      })
      .Press(Enter)
      .Then([&] {
        EXPECT_EQ(ScreenText(screen_, At(4, 3), 3), "10 ");
        EXPECT_EQ(ScreenText(screen_, At(4, 5), 2), "x ");
        EXPECT_EQ(ScreenText(screen_, At(4, 7), 3), "30 ");
        // The focus on the failed field, its text selected.
        EXPECT_EQ(screen_.Cursor(), At(4 + 1, 5));
        EXPECT_EQ(screen_.ColorAt(At(4, 5)), tui::Palette::InputSelected);
        EXPECT_EQ(screen_.ColorAt(At(4, 3)), tui::Palette::InputNormal);
      })
      .Press(Esc);
  EXPECT_FALSE(RunDataDialog(app_, ThreeFieldDialog(fields)));
  // Cancel puts back what the fields held when the dialog opened.
  EXPECT_EQ(fields.First, 1);
  EXPECT_EQ(fields.Second, 2);
  EXPECT_EQ(fields.Third, 3);
}

TEST_F(DialogPattern, OkWithEveryFieldGoodStoresAllAndEnds) {
  ThreeFields fields;
  screen_.Press(Tab).Type("-.5").Press(Tab).Type("1e3").Press(Enter);
  EXPECT_TRUE(RunDataDialog(app_, ThreeFieldDialog(fields)));
  EXPECT_EQ(fields.First, 1);
  EXPECT_EQ(fields.Second, -0.5);
  EXPECT_EQ(fields.Third, 1000);
}

TEST_F(DialogPattern, CancelAtOnceChangesNothing) {
  ThreeFields fields;
  screen_.Type("99").Press(Esc);
  EXPECT_FALSE(RunDataDialog(app_, ThreeFieldDialog(fields)));
  EXPECT_EQ(fields.First, 1);
}

TEST_F(DialogPattern, ButtonPairStandsOnItsRowAndEndsTheDialog) {
  const struct {
    tui::Point click;
    bool accepted;
  } buttons[] = {{At(18, 14), false}, {At(31, 14), true}};
  for (const auto& b : buttons) {
    ThreeFields fields = {.First = 7};  // shown as "1"
    screen_.Then([&] {
      EXPECT_NE(ScreenText(screen_, At(15, 14), 10).find("Cancel"), std::string::npos);
      EXPECT_NE(ScreenText(screen_, At(28, 14), 10).find("Ok"), std::string::npos);
    });
    screen_.Click(b.click);
    EXPECT_EQ(RunDataDialog(app_, ThreeFieldDialog(fields)), b.accepted);
    EXPECT_EQ(fields.First, b.accepted ? 1 : 7);
  }
}

TEST_F(DialogPattern, TabFollowsInsertionAndLabelsFocusTheirLines) {
  ThreeFields fields;
  const auto cursorRow = [&] { return screen_.Cursor() ? screen_.Cursor()->Y : -1; };
  screen_.Then([&] { EXPECT_EQ(cursorRow(), At(0, 3).Y); })
      .Press(Tab)
      .Then([&] { EXPECT_EQ(cursorRow(), At(0, 5).Y); })
      .Click(At(3, 6))
      .Then([&] { EXPECT_EQ(cursorRow(), At(0, 7).Y); })
      .Click(At(3, 2))
      .Then([&] { EXPECT_EQ(cursorRow(), At(0, 3).Y); })
      .Press(Esc);
  RunDataDialog(app_, ThreeFieldDialog(fields));
}

}  // namespace
