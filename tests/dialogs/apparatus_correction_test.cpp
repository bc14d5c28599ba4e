// The correction of one apparatus driven through the program: Alt-F8 asks
// for the name and runs the chain of the apparatus found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plan_screen.h"

namespace {

using tui::Key::AltF8, tui::Key::Del, tui::Key::Enter;

// R1, F1, R1 again, and a fourth apparatus whose name was never entered.
void SetApparatus(PlantData& plant) {
  plant.ApparatusCount = 4;
  plant.ApparatusNames[1] = PadToWidth("R1", kApparatusNameWidth);
  plant.ApparatusNames[2] = PadToWidth("F1", kApparatusNameWidth);
  plant.ApparatusNames[3] = PadToWidth("R1", kApparatusNameWidth);
}

const std::string kNotFound =
    "ОШИБКА ВВОДА | Ошибка ввода переменной | \"Номер аппарата неверный\"";

TEST(ApparatusCorrection, ShowsItsTexts) {
  PlanScreen s;
  SetApparatus(s.Plant);
  s.App.State().CorrectionName = "F1";
  s.Screen.Press(AltF8).Then([&] {
    EXPECT_EQ(s.Title(), " ПРАВКА ПО АППАРАТУ ");
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(59, 0)).Char, PlanScreen::kTopRight);
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(0, 16)).Char, 0xC8);
    EXPECT_EQ(s.RowAt(2), "Введите номер корректируемого аппарата");
    EXPECT_EQ(s.RowAt(3), "F1");
    EXPECT_NE(s.TextAt(15, 14, 10).find("Cancel"), std::string::npos);
    EXPECT_NE(s.TextAt(28, 14, 10).find("Ok"), std::string::npos);
  });
  s.Cancel();
  s.Run();
}

TEST(ApparatusCorrection, FindsTheLastApparatusWhoseNameIsThePaddedKey) {
  const struct {
    std::string typed;  // "" clears the line
    int found;          // 0: "Номер аппарата неверный"
  } cases[] = {
      {"F1", 2}, {"F1        ", 2}, {"R1", 3},  // the higher of two equal names
      {"f1", 0}, {" F1", 0},        {"F", 0},
      {"", 0},  // a name never entered is empty, not ten blanks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.typed + "'");
    PlanScreen s;
    SetApparatus(s.Plant);
    s.Screen.Press(AltF8).Press(Del).Type(c.typed).Press(Enter);
    s.Note();
    if (c.found != 0) {
      // The chain of the apparatus found: a new name, then Cancel in the
      // repair data.
      s.Stage("NEW", 0);
      s.Cancel();
    } else {
      s.Screen.Press(Enter).Then([&] {
        EXPECT_EQ(s.Title(), " ПРАВКА ПО АППАРАТУ ");
        EXPECT_EQ(s.TextAt(4, 3, 10), c.typed + std::string(10 - c.typed.size(), ' '));
      });
      s.Cancel();
    }
    s.Run();
    const std::string title = "АППАРАТ " + PadToWidth(c.found == 2 ? "F1" : "R1", 10);
    EXPECT_EQ(s.Seen, std::vector<std::string>{c.found != 0 ? title + " | Номер аппарата по схеме"
                                                            : kNotFound});
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(s.Plant.ApparatusNames[j] == "NEW       ", j == c.found) << j;
    }
    EXPECT_EQ(s.App.State().CorrectionName, c.typed);
  }
}

TEST(ApparatusCorrection, NameEnteredEmptyIsFoundByAnEmptyText) {
  PlanScreen s;
  SetApparatus(s.Plant);
  s.Plant.ApparatusNames[4] = std::string(kApparatusNameWidth, ' ');
  s.Screen.Press(AltF8).Press(Del).Press(Enter);
  s.Note();
  s.Cancel();
  s.Run();
  EXPECT_EQ(s.Seen, std::vector<std::string>{"АППАРАТ            | Номер аппарата по схеме"});
}

// Without apparatus Alt-F8 opens no dialog and says what comes first.
TEST(ApparatusCorrection, WithoutApparatusItSaysWhatComesFirst) {
  PlanScreen s;
  s.Plant.ApparatusNames[1] = PadToWidth("R1", kApparatusNameWidth);
  s.Screen.Press(AltF8);
  s.Note().Press(Enter);
  s.Note();
  s.Run();
  EXPECT_EQ(s.Seen, (std::vector<std::string>{
                        "ПОРЯДОК РАБОТЫ | Число аппаратов не задано | Сначала задайте общие "
                        "сведения (F6) | или откройте файл данных (F3)",
                        "desktop"}));
}

TEST(ApparatusCorrection, KeepsTheNameConfirmedLastAsTyped) {
  PlanScreen s;
  SetApparatus(s.Plant);
  // A first use left with Cancel at once keeps the (empty) text.
  s.Screen.Press(AltF8).Type("X");
  s.Cancel();
  s.Screen.Press(AltF8).Then([&] { EXPECT_EQ(s.RowAt(3), ""); });
  s.Screen.Type("F1").Press(Enter);
  s.Cancel();  // the stage dialog of F1
  s.Screen.Press(AltF8).Then([&] { EXPECT_EQ(s.RowAt(3), "F1"); });
  s.Cancel();
  s.Run();
  EXPECT_EQ(s.App.State().CorrectionName, "F1");
}

}  // namespace
