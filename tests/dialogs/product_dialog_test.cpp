// The product dialogs driven through the program: F7 or Alt-F7 runs one
// dialog per product, 1 to ProductCount.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "support/plan_screen.h"
#include "tui/palette.h"

namespace {

using tui::Key::AltF7, tui::Key::Del, tui::Key::Enter, tui::Key::F7, tui::Key::Tab;

// Three products with every field set, so that a change shows.
void SetProducts(PlantData& plant) {
  plant.ProductCount = 3;
  for (int i = 1; i <= 3; ++i) {
    // Each name is padded to the full stored width, the form a dialog stores too, so a name left
    // as filled compares equal after Ok.
    plant.ProductNames[i] = PadToWidth(Cp866("Прод") + IntegerText(i, 0), kProductNameWidth);
    // Tens give the product, units the field: field 1 of product 2 is 21 and field 5 is 25, so a
    // value read from the wrong record or field is noticed.
    for (int k = 1; k <= ProductRecord::kFieldCount; ++k) plant.Products[i].Field(k) = 10 * i + k;
  }
}

// The column of the cursor in a dialog's input line: after the last
// character of its text when the line has just taken the focus.
int CursorColumn(const PlanScreen& s) {
  // Counted from the dialog's left edge; -1 when no cursor is shown, which no expected column
  // equals.
  return s.Screen.Cursor() ? s.Screen.Cursor()->X - PlanScreen::At(0, 0).X : -1;
}

TEST(ProductDialog, ShowsItsTextsWithTheNumberFilledFromThePlant) {
  for (const tui::KeyCode key : {F7, AltF7}) {
    PlanScreen s;
    SetProducts(s.Plant);
    s.Plant.ProductCount = 2;
    // A negative value shows that the sign takes the place of the leading blank, so the text stays
    // 17 characters wide.
    s.Plant.Products[2].WashTime = -0.5;
    s.Screen.Press(key);
    // The first Cancel leaves product 1's dialog, so the checks run on product 2, whose number
    // must appear in the title and labels.
    s.Cancel().Then([&] {
      EXPECT_EQ(s.Title(), "ДАННЫЕ ПО ПРОДУКТУ N 2");
      // The frame covers (10, 3, 65, 22) of the desktop.
      EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(54, 0)).Char, PlanScreen::kTopRight);
      EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(0, 18)).Char, 0xC8);
      const char* const labels[] = {
          "Название продукта N2",
          "Время цикла для продукта N2 [ч]",
          "Время окончания обраб. 1 парт. продукта N2 [ч]",
          "Время промывки полсле продукта N2 [ч]",
          "Объем выпуска продукта N2 [т]",
          "Размер партии для продукта N2 [т]",
      };
      static_assert(std::size(labels) == 1 + ProductRecord::kFieldCount,
                    "a label for the name and for every field of the record");
      for (int k = 0; k < static_cast<int>(std::size(labels)); ++k) {
        // Labels stand on the even rows from 2 and each input line on the row below, so field k is
        // read at row 3 + 2k: WashTime, field 3, at row 9.
        EXPECT_EQ(s.RowAt(2 + 2 * k), labels[k]);
      }
      // The name as stored, with its blanks: the cursor stands after them.
      EXPECT_EQ(s.RowAt(3), "Прод2");
      EXPECT_EQ(CursorColumn(s), 4 + kProductNameWidth);
      EXPECT_EQ(s.TextAt(4, 5, 17), " 2.1000000000E+01");
      EXPECT_EQ(s.TextAt(4, 9, 17), "-5.0000000000E-01");
      EXPECT_EQ(s.TextAt(4, 13, 17), " 2.5000000000E+01");
      EXPECT_NE(s.TextAt(15, 16, 10).find("Cancel"), std::string::npos);
      EXPECT_NE(s.TextAt(28, 16, 10).find("Ok"), std::string::npos);
    });
    s.Cancel();
    s.Run();
  }
}

TEST(ProductDialog, WalksEveryProductAndCancelGoesOnToTheNext) {
  PlanScreen s;
  SetProducts(s.Plant);
  const PlantData before = s.Plant;
  s.Screen.Press(F7);
  s.Note();
  // The empty text leaves the name as filled; only the cycle time changes.
  s.Ok({"", "1"});
  s.Note();
  // Typed into product 2's name line and then cancelled, so neither the name nor the record may
  // differ from the copy taken before.
  s.Screen.Type("99");
  s.Cancel();
  s.Note();
  s.Ok({"", "3"});
  s.Note();
  s.Run();
  EXPECT_EQ(s.Seen, (std::vector<std::string>{
                        "ДАННЫЕ ПО ПРОДУКТУ N 1 | Название продукта N1",
                        "ДАННЫЕ ПО ПРОДУКТУ N 2 | Название продукта N2",
                        "ДАННЫЕ ПО ПРОДУКТУ N 3 | Название продукта N3",
                        "desktop",
                    }));
  EXPECT_EQ(s.Plant.Products[1].CycleTime, 1);
  EXPECT_EQ(s.Plant.Products[2], before.Products[2]);
  EXPECT_EQ(s.Plant.ProductNames[2], before.ProductNames[2]);
  EXPECT_EQ(s.Plant.Products[3].CycleTime, 3);
}

// Without products F7 opens no dialog and says what comes first.
TEST(ProductDialog, NoProductsNoDialog) {
  for (const int count : {0, -1}) {
    PlanScreen s;
    s.Plant.ProductCount = static_cast<std::int16_t>(count);
    s.Screen.Press(F7);
    s.Note().Press(tui::Key::Enter);
    s.Note();
    s.Run();
    EXPECT_EQ(s.Seen, (std::vector<std::string>{
                          "ПОРЯДОК РАБОТЫ | Число продуктов не задано | Сначала задайте общие "
                          "сведения (F6) | или откройте файл данных (F3)",
                          "desktop"}));
  }
}

TEST(ProductDialog, NameIsStoredPaddedAndShownSoNextTime) {
  const struct {
    std::string typed;  // "" clears the line
    std::string stored;
  } cases[] = {
      {"Мыло", "Мыло           "},
      {"", "               "},
      {"Пятнадцать букв", "Пятнадцать букв"},
      // The line takes 15 characters and no more.
      {"Шестнадцать букв", "Шестнадцать бук"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    PlanScreen s;
    s.Plant.ProductCount = 1;
    // Del removes the selected old name first, since typing an empty text would leave it in place
    // and the blank name would never be tested.
    s.Screen.Press(F7).Press(Del).Type(c.typed).Press(Enter);
    // The second dialog is filled from the padded name, so even the cleared one puts the cursor at
    // column 4 + 15 = 19.
    s.Screen.Press(F7).Then([&] { EXPECT_EQ(CursorColumn(s), 4 + kProductNameWidth); });
    s.Cancel();
    s.Run();
    EXPECT_EQ(s.Plant.ProductNames[1], Cp866(c.stored));
  }
}

// A failed Ok stores what came before the failing line (0 for that one)
// and shows the dialog again; Cancel then puts back the product as the
// dialog opened with it, and Ok after the correction stores all of it.
TEST(ProductDialog, CancelAfterAFailingLinePutsBackWhatTheDialogOpenedWith) {
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "Cancel" : "Ok");
    PlanScreen s;
    SetProducts(s.Plant);
    s.Plant.ProductCount = 1;
    const ProductRecord opened = s.Plant.Products[1];
    s.Screen.Press(F7).Press(Del).Type("Соль").Press(Tab);
    s.Ok({"7", "8", "x", "9", "10"});
    s.Note();
    s.Screen.Press(Enter).Then([&] {
      // Again with the texts as typed: the name without the blanks of the store.
      EXPECT_EQ(s.RowAt(3), "Соль");
      // The focus on the failing line, its text selected.
      EXPECT_EQ(s.Screen.Cursor(), PlanScreen::At(4 + 1, 9));
      EXPECT_EQ(s.Screen.ColorAt(PlanScreen::At(4, 9)), tui::Palette::InputSelected);
      EXPECT_EQ(s.RowAt(5), "7");
      EXPECT_EQ(s.RowAt(9), "x");
      EXPECT_EQ(s.RowAt(13), "10");
      // What the failed Ok stored, until the dialog ends.
      EXPECT_EQ(s.Plant.Products[1].CycleTime, 7);
      EXPECT_EQ(s.Plant.Products[1].WashTime, 0);
    });
    if (cancel)
      s.Cancel();
    else
      s.Screen.Type("3").Press(Enter);
    s.Run();
    EXPECT_EQ(s.Seen, std::vector<std::string>{"ОШИБКА ВВОДА | Ошибка ввода переменной | "
                                               "\"Время промывки полсле продукта\" | Нужно "
                                               "число, например 7.5 или 7,5"});
    if (cancel) {
      EXPECT_EQ(s.Plant.ProductNames[1], PadToWidth(Cp866("Прод1"), kProductNameWidth));
      EXPECT_EQ(s.Plant.Products[1], opened);
    } else {
      EXPECT_EQ(s.Plant.ProductNames[1], PadToWidth(Cp866("Соль"), kProductNameWidth));
      const ProductRecord expected = {
          .CycleTime = 7, .FirstBatchEnd = 8, .WashTime = 3, .OutputVolume = 9, .BatchSize = 10};
      EXPECT_EQ(s.Plant.Products[1], expected);
    }
  }
}

TEST(ProductDialog, EachLineHasItsMessage) {
  const char* const messages[] = {
      "\"Время цикла для продукта\"",
      // The box's line holds 44 characters of the 46.
      "\"Время окончания обраб. первой парт. продукт",
      "\"Время промывки полсле продукта\"",
      "\"Объем выпуска продукта\"",
      "\"Размер партии для продукта\"",
  };
  static_assert(std::size(messages) == ProductRecord::kFieldCount, "a message for every field");
  for (int k = 1; k <= ProductRecord::kFieldCount; ++k) {
    PlanScreen s;
    s.Plant.ProductCount = 1;
    std::vector<std::string> typed(1 + ProductRecord::kFieldCount, "");
    typed[static_cast<std::size_t>(k)] = "1 ";
    s.Screen.Press(F7);
    s.Ok(typed);
    s.Note().Press(Enter);
    s.Cancel();
    s.Run();
    EXPECT_EQ(s.Seen, std::vector<std::string>{"ОШИБКА ВВОДА | Ошибка ввода переменной | " +
                                               std::string(messages[k - 1]) +
                                               " | Нужно число, например 7.5 или 7,5"});
  }
}

}  // namespace
