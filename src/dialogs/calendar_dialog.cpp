// "КАЛЕНДАРЬ ПЛАНА": the plant's working calendar as a person types it:
// the start date ДД.ММ.ГГГГ (empty for a plant without dates), the start hour
// of a working day ЧЧ:ММ, the working days of the week by their short
// names, holidays as dates and ranges ДД.ММ.ГГГГ-ДД.ММ.ГГГГ, extra working
// days, and whether the text reports carry dates. The plant's calendar is
// changed only once every text has converted.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dates/civil_date.h"
#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "dialogs/help_sections.h"
#include "text/cp866.h"

namespace {

// The weekdays' short names, Monday first, as the dialog shows them.
std::array<std::string, 7> WeekdayNames() {
  // The position of a name is its index in WorkingWeekdays, both when CalendarTexts shows the days
  // and when Convert reads them back, so the order must not change.
  return {Cp866("Пн"), Cp866("Вт"), Cp866("Ср"), Cp866("Чт"),
          Cp866("Пт"), Cp866("Сб"), Cp866("Вс")};
}

// The words of a text between blanks and commas.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The blank added at the end closes the last word, so nothing is left to flush after the loop.
  // Separators in a row give no empty words: "Пн, Вт" yields just two.
  for (const char c : text + ' ') {
    if (c == ' ' || c == ',') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// Puts single blanks between the words, a form that Words takes apart again.
std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Minutes since midnight as ЧЧ:ММ with leading zeros: 485 gives 485 / 60 = 8 and 485 % 60 = 5, so
// "08:05".
std::string MinuteText(int minute) {
  const std::string hours = std::to_string(minute / 60);
  const std::string minutes = std::to_string(minute % 60);
  return (hours.size() < 2 ? "0" : "") + hours + ":" + (minutes.size() < 2 ? "0" : "") + minutes;
}

// Reads back what MinuteText writes, allowing blanks around it and a one-digit hour. Anything else
// gives no value.
std::optional<int> ParseMinute(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  // Any four characters get the zero, and the form test below sorts out the wrong ones: "1234"
  // becomes "01234" and fails for want of a colon in the third place.
  if (text.size() == 4) text = "0" + text;  // 8:00
  const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
  // The length must be tested first, since the digit checks index up to position 4.
  if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4))
    return std::nullopt;
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  // The latest time accepted is 23:59, which gives 1439; "24:00" is refused.
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

// A range of one day is written as a single date, which ParseRange turns back into a range with
// equal ends.
std::string RangeText(const DateRange& range) {
  return range.First == range.Last ? DottedDateText(range.First)
                                   : DottedDateText(range.First) + "-" + DottedDateText(range.Last);
}

// Both ends belong to the range, and a lone date is a range from that day to itself. Words splits
// at blanks, so a range arrives here whole only if it was typed without blanks around the dash.
std::optional<DateRange> ParseRange(const std::string& word) {
  const std::size_t dash = word.find('-');
  if (dash == std::string::npos) {
    const std::optional<int> day = ParseDottedDate(word);
    if (!day) return std::nullopt;
    return DateRange{*day, *day};
  }
  const std::optional<int> first = ParseDottedDate(word.substr(0, dash));
  const std::optional<int> last = ParseDottedDate(word.substr(dash + 1));
  // Equal ends are allowed; a range that runs backwards is refused, not swapped.
  if (!first || !last || *last < *first) return std::nullopt;
  return DateRange{*first, *last};
}

// The dialog's texts, filled from the calendar (or its defaults) and read
// back into one.
struct CalendarTexts {
  std::string StartDate, DayStart, Weekdays, Holidays, ExtraDays;
  std::int16_t DatedReports = 0;

  // Without a calendar the start date stays empty while the other inputs show the defaults, so a
  // plant can be given dates by typing the start date alone.
  explicit CalendarTexts(const std::optional<PlantCalendar>& calendar) {
    const PlantCalendar shown = calendar.value_or(PlantCalendar{});
    if (calendar) StartDate = DottedDateText(shown.StartDate);
    DayStart = MinuteText(shown.DayStartMinute);
    std::vector<std::string> days;
    for (std::size_t day = 0; day < 7; ++day) {
      if (shown.WorkingWeekdays[day]) days.push_back(WeekdayNames()[day]);
    }
    Weekdays = Joined(days);
    std::vector<std::string> ranges;
    for (const DateRange& range : shown.Holidays) ranges.push_back(RangeText(range));
    Holidays = Joined(ranges);
    std::vector<std::string> extra;
    for (const int day : shown.ExtraWorkingDays) extra.push_back(DottedDateText(day));
    ExtraDays = Joined(extra);
    DatedReports = shown.DatedReports ? 1 : 0;
  }
};

// The values are the positions of the inputs in EditPlanCalendar's list, and a failed test uses
// them to place the focus. Both orders must change together.
enum Input { kStartDate, kDayStart, kWeekdays, kHolidays, kExtraDays, kDatedReports };

// The calendar the texts give, or the failing input and its message.
struct Converted {
  // No calendar together with FailedInput -1 is a valid outcome: the start date was left empty. A
  // failure is told only by FailedInput being 0 or more.
  std::optional<PlantCalendar> Calendar;
  int FailedInput = -1;
  std::string Message;
};

// Converts in the order of the inputs and stops at the first that fails, so one call reports at
// most one problem. It changes neither the texts nor the plant, which lets the tests after Ok call
// it repeatedly.
Converted Convert(const CalendarTexts& texts) {
  const auto fail = [](int input, const char* utf8) {
    return Converted{std::nullopt, input, Cp866(utf8)};
  };
  // An empty start date means a plant without dates, so the remaining texts are not looked at,
  // even if they would not convert.
  if (Words(texts.StartDate).empty()) return {};
  PlantCalendar calendar;
  const std::optional<int> start = ParseDottedDate(Joined(Words(texts.StartDate)));
  if (!start) return fail(kStartDate, "~\"Дата начала плана: ДД.ММ.ГГГГ\"~");
  calendar.StartDate = *start;
  const std::optional<int> minute = ParseMinute(texts.DayStart);
  if (!minute) return fail(kDayStart, "~\"Начало рабочих суток: ЧЧ:ММ\"~");
  calendar.DayStartMinute = *minute;
  // A new calendar may come with default working days; they are cleared so that only the days
  // typed count.
  calendar.WorkingWeekdays = {};
  for (const std::string& word : Words(texts.Weekdays)) {
    bool found = false;
    for (std::size_t day = 0; day < 7; ++day) {
      // The names must match exactly, letter case included. A day typed twice just sets the same
      // flag again.
      if (word == WeekdayNames()[day]) {
        calendar.WorkingWeekdays[day] = true;
        found = true;
      }
    }
    if (!found) return fail(kWeekdays, "~\"Рабочие дни: Пн Вт Ср Чт Пт Сб Вс\"~");
  }
  if (std::ranges::none_of(calendar.WorkingWeekdays, [](bool working) { return working; }))
    return fail(kWeekdays, "~\"Рабочие дни: хотя бы один день\"~");
  for (const std::string& word : Words(texts.Holidays)) {
    const std::optional<DateRange> range = ParseRange(word);
    if (!range) return fail(kHolidays, "~\"Праздники: ДД.ММ.ГГГГ[-ДД.ММ.ГГГГ]\"~");
    calendar.Holidays.push_back(*range);
  }
  for (const std::string& word : Words(texts.ExtraDays)) {
    const std::optional<int> day = ParseDottedDate(word);
    if (!day) return fail(kExtraDays, "~\"Рабочие выходные: ДД.ММ.ГГГГ\"~");
    calendar.ExtraWorkingDays.push_back(*day);
  }
  calendar.DatedReports = texts.DatedReports == 1;
  return {calendar, -1, {}};
}

}  // namespace

// The inputs are bound to local texts, and the plant is written only by the last test. A Cancel
// therefore needs no restoring of the calendar, and the dialog's result can be ignored.
void EditPlanCalendar(tui::Application& app, PlantData& plant) {
  CalendarTexts texts(plant.Calendar);
  const auto line = [](const char* label, int row, std::string& text) {
    return DialogInput{.Label = Cp866(label),
                       .LabelBounds = {2, row, 66, row + 1},
                       .Bounds = {3, row + 1, 66, row + 2},
                       .MaxLength = 255,
                       .Binding = BindText(text)};
  };
  // Each text is converted in the order of the inputs; the calendar is
  // stored by the last test, once all have converted.
  const auto testOf = [&](int input) {
    // Every test converts all the texts but reports only a failure of its own input. With a bad
    // holiday, the tests of the first three inputs see FailedInput 3 and pass, and the fourth
    // gives the message.
    return OkTest{input, [&texts, input]() -> InputFailure {
                    const Converted converted = Convert(texts);
                    if (converted.FailedInput == input) return converted.Message;
                    return std::nullopt;
                  }};
  };
  // Never fails, so its focus input has no effect. It must stay last: it is reached only after the
  // other tests have passed, and an empty start date then removes the plant's calendar.
  OkTest store{kStartDate, [&]() -> InputFailure {
                 plant.Calendar = Convert(texts).Calendar;
                 return std::nullopt;
               }};
  RunDataDialog(
      app, {.Bounds = {5, 2, 75, 21},
            .Title = Cp866("КАЛЕНДАРЬ ПЛАНА"),
            .Inputs = {line("Дата начала плана ДД.ММ.ГГГГ (пусто - без дат)", 1, texts.StartDate),
                       line("Начало рабочих суток ЧЧ:ММ", 3, texts.DayStart),
                       line("Рабочие дни недели (Пн Вт Ср Чт Пт Сб Вс)", 5, texts.Weekdays),
                       line("Праздники: ДД.ММ.ГГГГ или ДД.ММ.ГГГГ-ДД.ММ.ГГГГ", 7, texts.Holidays),
                       line("Рабочие выходные: ДД.ММ.ГГГГ", 9, texts.ExtraDays),
                       {.Label = Cp866("Даты в отчетах"),
                        .LabelBounds = {2, 11, 30, 12},
                        .Bounds = {3, 12, 30, 14},
                        .Choices = {Cp866("Нет"), Cp866("Да")},
                        .Binding = BindChoice(texts.DatedReports)}},
            .ButtonRow = 15,
            .TestsAfterOk = {testOf(kStartDate), testOf(kDayStart), testOf(kWeekdays),
                             testOf(kHolidays), testOf(kExtraDays), store},
            .Help = HelpSection::kPlanCalendar});
}
