// The general information dialog driven through the program: F6 or Alt-F6,
// the texts typed, Ok or Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plan_screen.h"

namespace {

using tui::Key::AltF6, tui::Key::Enter, tui::Key::F6, tui::Key::Tab;

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void SetCounts(PlantData& plant) {
  plant.ApparatusCount = 3;
  plant.ProductCount = 2;
  plant.DailyFund = 20;
}

TEST(GeneralInfoDialog, ShowsItsTextsFilledFromThePlant) {
  for (const tui::KeyCode key : {F6, AltF6}) {
    PlanScreen s;
    SetCounts(s.Plant);
    s.Plant.ProductCount = -4;
    s.Screen.Press(key).Then([&] {
      EXPECT_EQ(s.Title(), "ОБЩИЕ СВЕДЕНИЯ");
      // The frame covers (10, 3, 60, 20) of the desktop.
      EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(0, 0)).Char, PlanScreen::kTopLeft);
      EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(49, 0)).Char, PlanScreen::kTopRight);
      EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(0, 16)).Char, 0xC8);
      EXPECT_EQ(s.LabelAt(2, 2, 15), "Число аппаратов");
      EXPECT_EQ(s.LabelAt(2, 4, 15), "Число продуктов");
      EXPECT_EQ(s.LabelAt(2, 6, 34), "Суточный фонд рабочего времени [ч]");
      // The counts as their digits alone, the fund in 17 characters.
      EXPECT_EQ(s.TextAt(4, 3, 2), "3 ");
      EXPECT_EQ(s.TextAt(4, 5, 3), "-4 ");
      EXPECT_EQ(s.TextAt(4, 7, 18), " 2.0000000000E+01 ");
      EXPECT_NE(s.TextAt(15, 14, 10).find("Cancel"), std::string::npos);
      EXPECT_NE(s.TextAt(28, 14, 10).find("Ok"), std::string::npos);
      // The first line has the focus, so its label is lit and the others not.
      EXPECT_NE(s.Screen.ColorAt(PlanScreen::At(3, 2)), s.Screen.ColorAt(PlanScreen::At(3, 4)));
    });
    s.Screen.Press(Tab).Then([&] {
      EXPECT_EQ(s.Screen.ColorAt(PlanScreen::At(3, 2)), s.Screen.ColorAt(PlanScreen::At(3, 6)));
      EXPECT_NE(s.Screen.ColorAt(PlanScreen::At(3, 4)), s.Screen.ColorAt(PlanScreen::At(3, 2)));
    });
    s.Cancel();
    s.Run();
  }
}

// Ok with the texts typed: what is stored and which message the box shows.
// The plant starts with 3 apparatus, 2 products and a fund of 20; an empty
// text leaves the line as filled.
TEST(GeneralInfoDialog, OkConvertsAndStoresInOrderUpToTheFirstFailure) {
  const struct {
    std::vector<std::string> typed;
    int apparatus, products;
    Real fund;
    std::string message;  // and what is expected; empty when every line converts
  } cases[] = {
      {{"5", "4", "16.5"}, 5, 4, 16.5, ""},
      {{"0", "-2", ""}, 0, -2, 20, ""},
      {{"53", "10", ""}, 53, 10, 20, ""},
      {{"abc", "7", "1"}, 0, 2, 20, "\"Число аппаратов\" | Нужно целое число от 0 до 53"},
      {{"", "4 ", "1"}, 3, 0, 20, "\"Число продуктов\" | Нужно целое число от 0 до 10"},
      // The decimal comma is the decimal point.
      {{"7", "8", "2,5"}, 7, 8, 2.5, ""},
      {{"7", "8", "2,5x"},
       7,
       8,
       0,
       "\"Суточный фонд рабочего времени\" | Нужно число, например 7.5 или 7,5"},
      // Counts beyond the tables are refused; the count keeps its old value.
      {{"54", "1", "1"},
       3,
       2,
       20,
       "\"Число аппаратов: не более 53\" | Нужно целое число от 0 до 53"},
      {{"65537", "1", "1"},
       3,
       2,
       20,
       "\"Число аппаратов: не более 53\" | Нужно целое число от 0 до 53"},
      {{"6", "11", "1"},
       6,
       2,
       20,
       "\"Число продуктов: не более 10\" | Нужно целое число от 0 до 10"},
      // Any negative count means none, also one beyond 16 bits.
      {{"-70000", "", ""}, -32768, 2, 20, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed[0] + "/" + c.typed[1] + "/" + c.typed[2]);
    PlanScreen s;
    SetCounts(s.Plant);
    s.Screen.Press(F6);
    s.Ok(c.typed);
    s.Note();
    if (!c.message.empty()) {
      s.Screen.Press(Enter).Then([&] {
        // Shown again with the texts as typed.
        EXPECT_EQ(s.Title(), "ОБЩИЕ СВЕДЕНИЯ");
        const char* const filled[] = {"3", "2", "2.0000000000E+01"};
        for (int k = 0; k < 3; ++k) {
          const std::string& typed = c.typed[static_cast<std::size_t>(k)];
          EXPECT_EQ(s.RowAt(3 + 2 * k), typed.empty() ? filled[k] : Trimmed(typed));
        }
        // What the failed Ok stored, until the dialog ends.
        EXPECT_EQ(s.Plant.ApparatusCount, c.apparatus);
        EXPECT_EQ(s.Plant.ProductCount, c.products);
        EXPECT_EQ(s.Plant.DailyFund, c.fund);
      });
      // Cancel puts back what the dialog opened with.
      s.Cancel();
    }
    s.Note();
    s.Run();
    const std::vector<std::string> expected =
        c.message.empty() ? std::vector<std::string>{"desktop", "desktop"}
                          : std::vector<std::string>{
                                "ОШИБКА ВВОДА | Ошибка ввода переменной | " + c.message, "desktop"};
    EXPECT_EQ(s.Seen, expected);
    const bool taken = c.message.empty();
    EXPECT_EQ(s.Plant.ApparatusCount, taken ? c.apparatus : 3);
    EXPECT_EQ(s.Plant.ProductCount, taken ? c.products : 2);
    EXPECT_EQ(s.Plant.DailyFund, taken ? c.fund : 20);
  }
}

TEST(GeneralInfoDialog, CancelAtOnceChangesNothing) {
  PlanScreen s;
  SetCounts(s.Plant);
  const PlantData before = s.Plant;
  s.Screen.Press(F6).Type("9").Press(Tab).Type("9");
  s.Cancel();
  s.Run();
  EXPECT_EQ(s.Plant, before);
}

TEST(GeneralInfoDialog, FailedOkThenGoodOkStoresAll) {
  PlanScreen s;
  SetCounts(s.Plant);
  s.Screen.Press(F6);
  s.Ok({"4", "x", "8"}).Press(Enter);
  // The texts are as typed, the focus on the failing one with its text
  // selected: typing replaces it.
  s.Ok({"5"});
  s.Note();
  s.Run();
  EXPECT_EQ(s.Seen, std::vector<std::string>{"desktop"});
  EXPECT_EQ(s.Plant.ApparatusCount, 4);
  EXPECT_EQ(s.Plant.ProductCount, 5);
  EXPECT_EQ(s.Plant.DailyFund, 8);
}

// The whole dialog as drawn, frame, labels, texts and buttons, at a glance;
// the focused line's label and the default button marked (\x10, \x11).
TEST(GeneralInfoDialog, WholeDialogAsDrawn) {
  PlanScreen s;
  SetCounts(s.Plant);
  s.Screen.Press(F6)
      .Then([&] {
        EXPECT_EQ(s.Snapshot({0, 0, 50, 17}), R"(╔═[■]════════════ ОБЩИЕ СВЕДЕНИЯ ════════════════╗
║                                                ║
║ )"
                                              "\x10"
                                              R"(Число аппаратов                               ║
║   3                                            ║
║  Число продуктов                               ║
║   2                                            ║
║  Суточный фонд рабочего времени [ч]            ║
║    2.0000000000E+01                            ║
║                                                ║
║                                                ║
║                                                ║
║                                                ║
║                                                ║
║                                                ║
║                Cancel ▄     )"
                                              "\x10"
                                              R"( Ok )"
                                              "\x11"
                                              R"( ▄           ║
║               ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀           ║
╚════════════════════════════════════════════════╝)");
      })
      .Press(tui::Key::Esc);
  s.Run();
}

}  // namespace
