// F1 in a dialog: the help over it at the dialog's section of read.me, and
// back to the dialog as it was; the status line shows only the keys that
// work in the dialog and in the help.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plan_app_fixture.h"

using tui::Key::Enter, tui::Key::Esc, tui::Key::F1;

namespace {

constexpr int kStatusRow = 24;
constexpr int kHelpTitleRow = 1, kHelpFirstRow = 2;  // the help window's frame and first line

class DialogHelpTest : public PlanAppTest {
 protected:
  DialogHelpTest() { CopyIn("examples/plant/read.me", "read.me"); }

  // The help shows `heading` on its first row, underlined on the next.
  void ExpectHelpAt(const std::string& heading) {
    EXPECT_NE(screen_.RowText(kHelpTitleRow).find(" ПОМОЩЬ "), std::string::npos)
        << screen_.RowText(kHelpTitleRow);
    EXPECT_NE(screen_.RowText(kHelpTitleRow).find("read.me"), std::string::npos);
    EXPECT_TRUE(screen_.RowText(kHelpFirstRow).starts_with("║  " + heading + " "))
        << screen_.RowText(kHelpFirstRow);
    EXPECT_NE(screen_.RowText(kHelpFirstRow + 1).find("  ---"), std::string::npos);
    EXPECT_TRUE(StatusStartsWith(" Esc Закрыть  Ctrl-F Поиск  "));
  }
  // Whether the dialog titled `title` is on top (its frame is double then).
  bool DialogShows(const std::string& title) const { return Shows("═ " + title + " ═"); }
  bool StatusStartsWith(const std::string& keys) const {
    return screen_.RowText(kStatusRow).starts_with(keys);
  }
  static constexpr const char* kDialogKeys = " F1 Помощь  Enter Ввод  Esc Отмена  ";
  static constexpr const char* kProgramKeys = " Alt-X Выход  F10 Меню  Alt-F3 Закрыть  ";
};

TEST_F(DialogHelpTest, F1OpensTheSectionAndTheDialogGoesOnAsTyped) {
  screen_.Then([&] { EXPECT_TRUE(StatusStartsWith(kProgramKeys)); })
      .Press(tui::Key::F6)
      .Type("3")
      .Then([&] { EXPECT_TRUE(StatusStartsWith(kDialogKeys)) << screen_.RowText(kStatusRow); })
      .Press(F1)
      .Then([&] { ExpectHelpAt("ВВОД ДАННЫХ"); })
      .Press(tui::Key::PgDn)  // the help scrolls as a window does
      .Press(Esc)
      .Then([&] {
        EXPECT_TRUE(TitleIs("ОБЩИЕ СВЕДЕНИЯ"));
        EXPECT_NE(screen_.RowText(7).find(" 3 "), std::string::npos) << screen_.RowText(7);
        EXPECT_FALSE(Shows("ПОМОЩЬ"));
        EXPECT_TRUE(StatusStartsWith(kDialogKeys));
      })
      // The status line's keys work by a click too: F1, the help's Esc, and
      // the dialog's Esc, which cancels it.
      .Click({3, kStatusRow})
      .Then([&] { ExpectHelpAt("ВВОД ДАННЫХ"); })
      .Click({3, kStatusRow})
      .Then([&] { EXPECT_TRUE(TitleIs("ОБЩИЕ СВЕДЕНИЯ")); })
      .Press(Enter)
      .Then([&] {
        EXPECT_EQ(app_.State().Plant.ApparatusCount, 3);
        EXPECT_TRUE(StatusStartsWith(kProgramKeys));
      })
      .Press(tui::Key::F6)
      .Type("5")
      .Click({26, kStatusRow})
      .Then([&] {
        EXPECT_FALSE(TitleIs("ОБЩИЕ СВЕДЕНИЯ"));
        EXPECT_TRUE(StatusStartsWith(kProgramKeys));
      });
  RunToQuit();
  EXPECT_EQ(app_.State().Plant.ApparatusCount, 3);
  EXPECT_EQ(app_.State().WindowCount, 0);  // the help over a dialog is no window of the desktop
}

// Each kind of dialog opens its own section: a data dialog, a message box,
// a question, and the find of a result window (over the help window).
TEST_F(DialogHelpTest, EveryKindOfDialogHasItsSection) {
  const struct {
    const char* Name;
    std::function<void()> Open;
    const char* Title;
    const char* Heading;
  } cases[] = {
      {"order of work", [&] { screen_.Press(tui::Key::F7); }, "ПОРЯДОК РАБОТЫ", "ПОРЯДОК РАБОТЫ"},
      {"file request", [&] { screen_.Press(tui::Key::F4); }, "ЗАПРОС ФАЙЛА", "ИМЕНА ФАЙЛОВ"},
      {"calendar",
       [&] {
         screen_.Press(tui::Key::F10)
             .Press(tui::Key::Right)
             .Press(tui::Key::Down)
             .Press(tui::Key::Down)
             .Press(tui::Key::Down)
             .Press(Enter);
       },
       "КАЛЕНДАРЬ ПЛАНА", "КАЛЕНДАРЬ ПЛАНА"},
      // The help window of F1 on the desktop stays open after this one.
      {"find", [&] { screen_.Press(F1).Press(tui::Key::CtrlF); }, "ПОИСК", "ПОИСК В ОКНЕ"},
  };
  for (const auto& c : cases) {
    c.Open();
    screen_.Then([&] { EXPECT_TRUE(DialogShows(c.Title)) << c.Name; })
        .Press(F1)
        .Then([&] {
          SCOPED_TRACE(c.Name);
          ExpectHelpAt(c.Heading);
        })
        .Press(Esc)
        .Then([&] { EXPECT_TRUE(DialogShows(c.Title)) << c.Name; })
        .Press(Esc);
  }
  // The question before quitting, about the calendar's change.
  app_.State().Plant.DailyFund = 20;
  screen_.Press(tui::Key::AltX)
      .Then([&] { EXPECT_TRUE(DialogShows("ДАННЫЕ НЕ СОХРАНЕНЫ")); })
      .Press(F1)
      .Then([&] { ExpectHelpAt("НЕСОХРАНЕННЫЕ ИЗМЕНЕНИЯ"); })
      .Press(Esc)
      .Then([&] { EXPECT_TRUE(DialogShows("ДАННЫЕ НЕ СОХРАНЕНЫ")); })
      .Press(Esc);
  RunToQuit();
}

}  // namespace
