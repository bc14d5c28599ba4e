// The plan calendar dialog, from the "Ввод данных" menu: the calendar shown
// as a person types it, stored only once every text converts, the error box
// naming the first text that does not, and an empty start date for a plant
// without dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/civil_date.h"
#include "support/plan_screen.h"

namespace {

using tui::Key::Down, tui::Key::Enter, tui::Key::F10, tui::Key::Right, tui::Key::Tab;

int Date(int year, int month, int day) { return DayNumber({year, month, day}); }

// F10, the second menu, its fourth item.
void OpenCalendarDialog(PlanScreen& s) {
  s.Screen.Press(F10).Press(Right).Press(Down).Press(Down).Press(Down).Press(Enter);
}

PlantCalendar WorkingWeek() {
  PlantCalendar calendar;
  calendar.StartDate = Date(2027, 1, 11);
  calendar.DayStartMinute = 8 * 60;
  calendar.WorkingWeekdays = {true, true, true, true, true, false, false};
  calendar.Holidays = {{Date(2027, 2, 23), Date(2027, 2, 23)},
                       {Date(2027, 5, 1), Date(2027, 5, 3)}};
  return calendar;
}

TEST(CalendarDialog, ShowsTheCalendarOfThePlant) {
  PlanScreen s;
  s.Plant.Calendar = WorkingWeek();
  OpenCalendarDialog(s);
  s.Screen.Then([&] {
    EXPECT_TRUE(s.Shows("═ КАЛЕНДАРЬ ПЛАНА ═"));
    EXPECT_EQ(s.Snapshot({-2, 0, 37, 13}),
              "Дата начала плана ДД.ММ.ГГГГ (пусто - б\n"
              " 11.01.2027                            \n"
              "Начало рабочих суток ЧЧ:ММ             \n"
              " 08:00                                 \n"
              "Рабочие дни недели (Пн Вт Ср Чт Пт Сб В\n"
              " Пн Вт Ср Чт Пт                        \n"
              "Праздники: ДД.ММ.ГГГГ или ДД.ММ.ГГГГ-ДД\n"
              " 23.02.2027 01.05.2027-03.05.2027      \n"
              "Рабочие выходные: ДД.ММ.ГГГГ           \n"
              "                                       \n"
              "Даты в отчетах                         \n"
              " (\a) Нет                               \n"
              " ( ) Да                                ");
  });
  s.Cancel();
  s.Run();
  EXPECT_EQ(s.Plant.Calendar, WorkingWeek());
}

// Each case types over the texts of a plant without a calendar (its
// defaults: 00:00, all seven days) and presses Ok.
TEST(CalendarDialog, OkStoresTheCalendarOnceEveryTextConverts) {
  PlantCalendar typed = WorkingWeek();
  typed.ExtraWorkingDays = {Date(2027, 2, 20)};
  typed.DatedReports = false;
  PlantCalendar everyDay;
  everyDay.StartDate = Date(2028, 2, 29);
  const struct {
    std::vector<std::string> Texts;
    std::optional<PlantCalendar> Stored;
    std::string Message;  // empty when every text converts
  } cases[] = {
      {{"11.01.2027", "8:00", "Пн Вт Ср Чт Пт", "23.02.2027, 01.05.2027-03.05.2027", "20.02.2027"},
       typed,
       ""},
      {{"29.02.2028"}, everyDay, ""},
      {{""}, std::nullopt, ""},
      {{"29.02.2027"}, std::nullopt, "\"Дата начала плана: ДД.ММ.ГГГГ\""},
      {{"11.01.2027", "24:00"}, std::nullopt, "\"Начало рабочих суток: ЧЧ:ММ\""},
      {{"11.01.2027", "", "Пн Sa"}, std::nullopt, "\"Рабочие дни: Пн Вт Ср Чт Пт Сб Вс\""},
      {{"11.01.2027", "", " "}, std::nullopt, "\"Рабочие дни: хотя бы один день\""},
      {{"11.01.2027", "", "", "03.05.2027-01.05.2027"},
       std::nullopt,
       "\"Праздники: ДД.ММ.ГГГГ[-ДД.ММ.ГГГГ]\""},
      {{"11.01.2027", "", "", "", "2027-02-20"}, std::nullopt, "\"Рабочие выходные: ДД.ММ.ГГГГ\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Texts.size() > 1 ? c.Texts[1] : c.Texts[0]);
    PlanScreen s;
    OpenCalendarDialog(s);
    // Each text replaces what its line shows: the line is selected on entry.
    for (std::size_t k = 0; k < c.Texts.size(); ++k) {
      if (k > 0) s.Screen.Press(Tab);
      if (!c.Texts[k].empty()) s.Screen.Type(c.Texts[k]);
    }
    s.Screen.Press(Enter);
    s.Note();
    if (!c.Message.empty()) {
      s.Screen.Press(Enter);
      s.Cancel();
    }
    s.Run();
    EXPECT_EQ(s.Plant.Calendar, c.Stored);
    if (!c.Message.empty()) {
      EXPECT_EQ(s.Seen,
                std::vector<std::string>{"ОШИБКА ВВОДА | Ошибка ввода переменной | " + c.Message});
    }
  }
}

TEST(CalendarDialog, DatesInTheReportsAndAnEmptyDateTakesTheCalendarAway) {
  PlanScreen s;
  s.Plant.Calendar = WorkingWeek();
  OpenCalendarDialog(s);
  s.Screen.Press(Tab).Press(Tab).Press(Tab).Press(Tab).Press(Tab).Press(Down).Press(Enter);
  s.Run();
  ASSERT_TRUE(s.Plant.Calendar);
  EXPECT_TRUE(s.Plant.Calendar->DatedReports);

  PlanScreen cleared;
  cleared.Plant.Calendar = WorkingWeek();
  OpenCalendarDialog(cleared);
  cleared.Screen.Press(tui::Key::Del).Press(Enter);
  cleared.Run();
  EXPECT_FALSE(cleared.Plant.Calendar);
}

}  // namespace
