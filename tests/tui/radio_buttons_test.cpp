// The radio-button cluster: choosing by keys and clicks, and a value out of
// range that marks no button until the user chooses one.
#include "tui/radio_buttons.h"

#include <gtest/gtest.h>

#include <functional>

#include "test_app.h"
#include "tui/button.h"
#include "tui/label.h"

namespace tui_test {
namespace {

// Like the file type dialog: the cluster's rows are screen rows 9..11, its
// marks in column 14.
std::unique_ptr<Dialog> FileTypeDialog() {
  // The dialog's origin (10, 3) counts from the desktop, which begins on screen row 1. The cluster
  // at (2, 5) inside it therefore starts at screen column 12 and row 3 + 1 + 5 = 9.
  auto dialog = std::make_unique<Dialog>(Rect{10, 3, 70, 20}, Cp866("ТИП ФАЙЛА"));
  // The dialog owns the cluster; the raw pointer is kept to link the label to it.
  auto* cluster = dialog->Insert(std::make_unique<RadioButtons>(
      Rect{2, 5, 48, 8},
      std::vector<std::string>{Cp866("Файл данных"), Cp866("Файл результатов ППР"),
                               Cp866("Файл результатов КП")}));
  dialog->Insert(std::make_unique<Label>(Rect{6, 3, 45, 4}, Cp866("Определите тип"), cluster));
  dialog->Insert(std::make_unique<Button>(Rect{15, 14, 25, 16}, "Cancel", Cmd::Cancel, false));
  dialog->Insert(std::make_unique<Button>(Rect{28, 14, 38, 16}, "~O~k", Cmd::Ok, true));
  return dialog;
}

// One character for each button from the top, '*' for a marked one, so a cluster with the second
// button chosen reads ".*.".
std::string Marks(const HeadlessBackend& screen) {
  std::string marks;
  for (int y = 9; y < 12; ++y) marks += screen.Text({14, y, 15, y + 1}) == "•" ? '*' : '.';
  return marks;
}

struct ChoiceCase {
  const char* Name;
  std::int16_t Initial;
  std::function<void(HeadlessBackend&)> Keys;
  std::int16_t Result;
};

// The index counts from 0 and wraps both ways among the three buttons. A value out of range
// survives an untouched dialog, but a choosing key acts as if the first button were current: Space
// turns 5 into 0, and Down turns -1 into 0 + 1 = 1.
TEST(RadioButtons, ChoosesByArrowsSpaceAndClicks) {
  const ChoiceCase cases[] = {
      {"untouched", 0, [](auto&) {}, 0},
      {"Down", 0, [](auto& s) { s.Press(Key::Down); }, 1},
      {"Up wraps to the last", 0, [](auto& s) { s.Press(Key::Up); }, 2},
      {"Down wraps to the first", 2, [](auto& s) { s.Press(Key::Down); }, 0},
      {"Right and Left move too", 0,
       [](auto& s) { s.Press(Key::Right).Press(Key::Right).Press(Key::Left); }, 1},
      {"Space keeps the marked one", 1, [](auto& s) { s.Type(" "); }, 1},
      {"click on the third row", 0,
       [](auto& s) {
         s.Click({20, 11});
       },
       2},
      {"out of range stays", 5, [](auto&) {}, 5},
      {"out of range, Space chooses the first", 5, [](auto& s) { s.Type(" "); }, 0},
      {"out of range, Down chooses the second", -1, [](auto& s) { s.Press(Key::Down); }, 1},
      {"arrows do nothing off the cluster", 0,
       [](auto& s) { s.Press(Key::Tab).Press(Key::Tab).Press(Key::Down); }, 0},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    c.Keys(h.screen);
    // Enter presses the default Ok button. The keys are queued before ExecView runs the dialog,
    // which then reads them in order.
    h.screen.Press(Key::Enter);
    // The record carries the initial value in and the chosen index out.
    TransferData record{c.Initial};
    ASSERT_EQ(h.app.ExecView(FileTypeDialog(), &record), Cmd::Ok);
    EXPECT_EQ(record, TransferData{c.Result});
  }
}

TEST(RadioButtons, MarksTheChosenButtonAndNoneForAValueOutOfRange) {
  Harness h;
  h.screen.Then([&] {
    EXPECT_EQ(Marks(h.screen), "...");
    EXPECT_EQ(h.screen.Text({12, 10, 37, 11}), " ( ) Файл результатов ППР");
  });
  // Moving the focus round the cluster and the two buttons must not mark anything by itself.
  h.screen.Press(Key::Tab).Press(Key::Tab).Press(Key::Tab).Then(
      [&] { EXPECT_EQ(Marks(h.screen), "..."); });
  h.screen.Click({20, 10}).Then([&] { EXPECT_EQ(Marks(h.screen), ".*."); });
  // Esc cancels after a button was marked, so the record must still hold 3, the first value past
  // the buttons 0..2.
  h.screen.Press(Key::Esc);
  TransferData record{std::int16_t{3}};
  EXPECT_EQ(h.app.ExecView(FileTypeDialog(), &record), Cmd::Cancel);
  EXPECT_EQ(record, TransferData{std::int16_t{3}});
}

}  // namespace
}  // namespace tui_test
