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
    "ОШИБКА ВВОДА | Ошибка ввода переменной | \"Номер аппарата неверный\" | Введите номер по "
    "схеме или выберите";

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

// Letter case does not count, Latin or Cyrillic; blanks do. A name not
// found offers the list, and its Cancel gives the error.
TEST(ApparatusCorrection, FindsTheLastApparatusWhoseNameIsThePaddedKey) {
  const struct {
    std::string typed;  // "" clears the line
    int found;          // 0: the list, then "Номер аппарата неверный"
  } cases[] = {
      {"F1", 2},  {"F1        ", 2}, {"R1", 3},  // the higher of two equal names
      {"f1", 2},  {"р-1", 4},        {"Р-1", 4},
      {" F1", 0}, {"F", 0},          {"", 0},  // a name never entered is empty, not ten blanks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.typed + "'");
    PlanScreen s;
    SetApparatus(s.Plant);
    s.Plant.ApparatusNames[4] = PadToWidth(Cp866("Р-1"), kApparatusNameWidth);
    s.Screen.Press(AltF8).Press(Del).Type(c.typed).Press(Enter);
    if (c.found != 0) {
      // The chain of the apparatus found: a new name, then Cancel in the
      // repair data.
      s.Note();
      s.Stage("NEW", 0);
      s.Cancel();
    } else {
      std::string shown = c.typed;
      shown.erase(shown.find_last_not_of(' ') + 1);
      s.Screen.Then(
          [&, shown] { EXPECT_TRUE(s.Shows("Нет аппарата \"" + shown + "\"; выберите:")); });
      s.Cancel();  // the list
      s.Note();
      s.Screen.Press(Enter).Then([&] {
        EXPECT_EQ(s.Title(), " ПРАВКА ПО АППАРАТУ ");
        EXPECT_EQ(s.TextAt(4, 3, 10), c.typed + std::string(10 - c.typed.size(), ' '));
      });
      s.Cancel();
    }
    s.Run();
    const std::string title =
        "АППАРАТ " +
        (c.found == 4 ? std::string("Р-1       ") : PadToWidth(c.found == 2 ? "F1" : "R1", 10));
    EXPECT_EQ(s.Seen, std::vector<std::string>{c.found != 0 ? title + " | Номер аппарата по схеме"
                                                            : kNotFound});
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(s.Plant.ApparatusNames[j] == "NEW       ", j == c.found) << j;
    }
    EXPECT_EQ(s.App.State().CorrectionName, Cp866(c.typed));
  }
}

// The list shows every apparatus (one without a name by its number), in
// columns; the one picked gets its chain.
TEST(ApparatusCorrection, ANameNotFoundOffersTheListToPickFrom) {
  PlanScreen s;
  SetApparatus(s.Plant);
  s.Plant.ApparatusCount = 20;
  for (int k = 5; k <= 20; ++k) {
    std::string name = "Q";  // appended: GCC 12 at -O3 sees a false overlap in "Q" + text
    name += std::to_string(k);
    s.Plant.ApparatusNames[k] = PadToWidth(name, kApparatusNameWidth);
  }
  s.Screen.Press(AltF8).Press(Del).Type("X").Press(Enter).Then([&] {
    // 14 rows: the 15th apparatus heads the second column.
    const std::string firstRow = s.Screen.RowText(5);
    EXPECT_NE(firstRow.find(") R1"), std::string::npos) << firstRow;
    EXPECT_GT(firstRow.find("( ) Q15"), firstRow.find(") R1")) << firstRow;
    EXPECT_TRUE(s.Shows("( ) N 4"));
  });
  s.Screen.Press(tui::Key::Down).Press(Enter);  // F1, the second
  s.Note();
  s.Cancel();
  s.Run();
  EXPECT_EQ(s.Seen, std::vector<std::string>{"АППАРАТ F1         | Номер аппарата по схеме"});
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
