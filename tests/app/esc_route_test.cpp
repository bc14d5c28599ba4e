// Esc typed out of habit never turns the next key into another command: a
// function key after Esc is that key; Esc then a digit is F1..F10 only after
// an Esc that did nothing else, within a second, and the status line shows
// it meanwhile. Ctrl-W closes the active window on every terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "plan_app_fixture.h"

using namespace std::chrono_literals;
using tui::Key::Esc;

namespace {

class EscRouteTest : public PlanAppTest {
 protected:
  void SetUp() override {
    WriteBytes("read.me", "Help text\r\n");
    app_.State().Plant.ApparatusCount = 1;
    app_.State().DataFile.Take(app_.State().Plant, "sample.dat");  // nothing unsaved
  }
  bool HelpShown() const { return Shows("Help text"); }
  bool HintShown() const { return screen_.RowText(24).ends_with("Esc: цифра = F1..F10 "); }
  std::string Prompt() const { return ScreenText(screen_, {13, kPromptRow}, 56); }
};

TEST_F(EscRouteTest, AFunctionKeyAfterEscIsThatKey) {
  const struct {
    const char* name;
    std::function<void(tui::HeadlessBackend&)> before;  // Esc and what else
    tui::KeyCode key;
    std::string title;
    std::string prompt;
  } cases[] = {
      {"Esc F5", [](auto& s) { s.Press(Esc); }, tui::Key::F5, "ЗАПРОС ФАЙЛА",
       "Введите имя файла печати или коррекции без расшир."},
      {"Esc F8", [](auto& s) { s.Press(Esc); }, tui::Key::F8, "АППАРАТ", ""},
      {"Esc F2", [](auto& s) { s.Press(Esc); }, tui::Key::F2, "ЗАПРОС ФАЙЛА",
       "Введите имя файла данных для записи без расшир."},
      {"Esc F3 with a window open", [](auto& s) { s.Press(tui::Key::F1).Press(Esc); }, tui::Key::F3,
       "ЗАПРОС ФАЙЛА", "Введите имя существующего файла данных без расшир."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanApp app(screen_);
    app.State().Plant.ApparatusCount = 1;
    app.State().DataFile.Take(app.State().Plant, "");  // nothing unsaved: F3 asks no question
    c.before(screen_);
    screen_.Press(c.key).Then([&] {
      EXPECT_TRUE(TitleIs(c.title)) << screen_.RowText(kDialogTitleRow);
      EXPECT_EQ(Prompt().find(c.prompt), 0u);
    });
    screen_.Press(Esc).Press(tui::Key::AltX);
    app.Run();
    EXPECT_TRUE(screen_.ScriptDone());
  }
}

// Esc Esc (closing a dialog) then F9: F9's own command (the plan chart),
// not Alt-F9's repair calculation.
TEST_F(EscRouteTest, EscEscThenF9IsNoRepairCalculation) {
  screen_.Press(tui::Key::F6).Press(Esc).Press(Esc).Press(tui::Key::F9).Then([&] {
    EXPECT_FALSE(TitleIs("ЗАПРОС ФАЙЛА"));
    EXPECT_FALSE(Shows("расчета ППР"));
  });
  screen_.Press(Esc);  // closes the error box if the chart had one
  RunToQuit();
}

TEST_F(EscRouteTest, EscThenADigitIsAFunctionKeyAfterAnUnusedEsc) {
  screen_.Press(Esc).Then([&] { EXPECT_TRUE(HintShown()); });
  screen_.Press('1').Then([&] {
    EXPECT_TRUE(HelpShown());
    EXPECT_FALSE(HintShown());
  });
  screen_.Press(tui::Key::CtrlW).Then([&] { EXPECT_TRUE(app_.GetDesktop().Children().empty()); });
  // Esc 6 within the second gives F6, Esc 0 gives F10 (the menu).
  screen_.Press(Esc).Wait(900ms).Press('6').Then([&] {
    EXPECT_TRUE(TitleIs("ОБЩИЕ СВЕДЕНИЯ"));
    EXPECT_FALSE(HintShown());
  });
  // Esc after the one that closed the dialog arms it only a second later.
  screen_.Press(Esc).Wait(1100ms).Press(Esc).Press('0').Then(
      [&] { EXPECT_TRUE(app_.GetMenuBar()->IsOpen()); });
  screen_.Press(Esc);
  RunToQuit();
}

TEST_F(EscRouteTest, ADigitStaysADigitAfterAnyOtherEsc) {
  const struct {
    const char* name;
    std::function<void(tui::HeadlessBackend&)> before;
  } cases[] = {
      {"Esc that closed a dialog", [](auto& s) { s.Press(tui::Key::F6).Press(Esc); }},
      {"Esc that closed the error box",
       [](auto& s) {
         s.Press(tui::Key::F3).Type("missing").Press(tui::Key::Enter).Press(Esc).Press(Esc);
       }},
      {"Esc that closed the menu", [](auto& s) { s.Press(tui::Key::F10).Press(Esc); }},
      {"the second of two Escs", [](auto& s) { s.Press(Esc).Press(Esc); }},
      {"the Esc after one that closed a dialog",
       [](auto& s) { s.Press(tui::Key::F6).Press(Esc).Press(Esc); }},
      {"Esc more than a second ago", [](auto& s) { s.Press(Esc).Wait(1100ms); }},
      {"Esc then a click",
       [](auto& s) {
         s.Press(Esc).Click({70, 12});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanApp app(screen_);
    c.before(screen_);
    screen_.Then([&] { EXPECT_FALSE(HintShown()); });
    screen_.Press('1').Then([&] {
      EXPECT_FALSE(HelpShown());
      EXPECT_TRUE(app.GetDesktop().Children().empty());
    });
    screen_.Press(tui::Key::AltX);
    app.Run();
    EXPECT_TRUE(screen_.ScriptDone());
  }
}

// The hint takes the place of the right-hand text only while it is armed.
TEST_F(EscRouteTest, TheHintStandsInPlaceOfTheRightText) {
  app_.Init();
  app_.GetStatusLine()->SetRightText("sample.dat");
  screen_.Then([&] { EXPECT_TRUE(screen_.RowText(24).ends_with(" sample.dat ")); });
  screen_.Press(Esc).Then([&] { EXPECT_TRUE(HintShown()); });
  screen_.Wait(1100ms).Then([&] { EXPECT_TRUE(screen_.RowText(24).ends_with(" sample.dat ")); });
  RunToQuit();
}

}  // namespace
