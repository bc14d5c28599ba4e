// The repair durations dialog, from the "Ввод данных" menu: the apparatus
// found by its name, its three durations shown and stored, a name that
// finds none and a duration below 0 refused with the error box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plan_screen.h"

namespace {

using tui::Key::Down, tui::Key::Enter, tui::Key::F10, tui::Key::Right;

// F10 enters the menu bar, Right moves to the second menu, and four Downs then reach its fifth
// item; a change in the order of the menu items breaks this count.
void OpenDurationsDialog(PlanScreen& s) {
  s.Screen.Press(F10).Press(Right);
  for (int k = 0; k < 4; ++k) s.Screen.Press(Down);
  s.Screen.Press(Enter);
}

// Names are stored padded and counted from 1. Only apparatus 2 gets durations, all different, so a
// swapped line or a wrong index would show.
void TwoApparatus(PlantData& plant) {
  plant.ApparatusCount = 2;
  plant.ApparatusNames[1] = PadToWidth("R1", kApparatusNameWidth);
  plant.ApparatusNames[2] = PadToWidth("F1", kApparatusNameWidth);
  plant.Durations[2] = {1, 6, 10};
}

TEST(RepairDurationsDialog, FindsTheApparatusAndStoresItsDurations) {
  PlanScreen s;
  TwoApparatus(s.Plant);
  OpenDurationsDialog(s);
  // The name is typed without the padding it is stored with, and must still match.
  s.Ok({"F1"});
  s.Screen.Then([&] {
    EXPECT_EQ(s.Title(), "ДЛИТЕЛЬНОСТЬ РЕМОНТОВ F1");
    EXPECT_EQ(s.LabelAt(2, 2, 24), "ТО (техобслуживание) [ч]");
    EXPECT_EQ(s.RowAt(3), "1.0000000000E+00");
    EXPECT_EQ(s.RowAt(5), "6.0000000000E+00");
    EXPECT_EQ(s.RowAt(7), "1.0000000000E+01");
  });
  // The empty second text leaves that line as filled, so 6 stays between the new 2 and 12.5.
  s.Ok({"2", "", "12.5"});
  s.Run();
  EXPECT_EQ(s.Plant.Durations[2], (RepairDurations{2, 6, 12.5}));
  EXPECT_EQ(s.Plant.Durations[1], RepairDurations{});
}

TEST(RepairDurationsDialog, ANameThatFindsNoneAndADurationBelowZero) {
  PlanScreen s;
  TwoApparatus(s.Plant);
  OpenDurationsDialog(s);
  s.Ok({"F2"});
  s.Note();
  // Enter closes the error box; Cancel then leaves the name dialog for the desktop, with no
  // durations dialog opened.
  s.Screen.Press(Enter);
  s.Cancel();
  s.Note();
  OpenDurationsDialog(s);
  s.Ok({"R1"});
  s.Ok({"", "-1"});
  s.Note();
  s.Screen.Press(Enter);
  s.Cancel();
  s.Run();
  EXPECT_EQ(s.Seen, (std::vector<std::string>{
                        "ОШИБКА ВВОДА | Ошибка ввода переменной | \"Название аппарата неверное\"",
                        "desktop",
                        "ОШИБКА ВВОДА | Ошибка ввода переменной | \"Длительность не меньше 0\""}));
  EXPECT_EQ(s.Plant.Durations[1], RepairDurations{}) << "Cancel puts back what it showed";
}

}  // namespace
