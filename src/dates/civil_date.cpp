/*
 * Converts between dates and day numbers by arithmetic alone and reads and writes their two text
 * forms. Both parsers check the layout, take the digits and pass them to one check that the date
 * exists before it is numbered. The text functions go the other way, through DateOfDay into a
 * fixed template.
 */
#include "dates/civil_date.h"

#include <array>

namespace {

// Days from 1 March of year 0 to the date, by eras of 400 years (146097
// days), so that the leap day is the last of its year.
int DaysFromCivil(int year, int month, int day) {
  // January and February count as months 10 and 11 of the year before.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so a negative year is moved down first to get the floor: -1
  // gives era -1.
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  // With March as month 0 the fraction gives the days before the month: 0, 31 for April, 61 for
  // May.
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 1 January 1970 gives 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

// The digits of text[at, at + count) as a number; nothing when any is no digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t k = at; k < at + count; ++k) {
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
    value = value * 10 + (text[k] - '0');
  }
  return value;
}

std::optional<int> ExistingDate(std::optional<int> year, std::optional<int> month,
                                std::optional<int> day) {
  // The month is checked before DaysInMonth, which uses it as a table index.
  if (!year || !month || !day || *year < kFirstYear || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month))
    return std::nullopt;
  return DayNumber({*year, *month, *day});
}

}  // namespace

int DayNumber(const CivilDate& date) { return DaysFromCivil(date.Year, date.Month, date.Day); }

CivilDate DateOfDay(int dayNumber) {
  const int days = dayNumber + 719468;
  const int era = (days >= 0 ? days : days - 146096) / 146097;
  const int dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing. The last day of an era, 146096, gives 145999 / 365 =
  // 399; without the last term it would be year 400.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int WeekdayOf(int dayNumber) {
  // 1 January 1970 was a Thursday.
  const int weekday = (dayNumber + 3) % 7;
  // The remainder keeps the sign of a negative number: day -4 gives -1, which becomes 6, Sunday.
  return weekday < 0 ? weekday + 7 : weekday;
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

std::optional<int> ParseIsoDate(std::string_view text) {
  // The length is checked first, so that the fixed positions read here and by Digits lie within
  // the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  return ExistingDate(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
}

std::optional<int> ParseDottedDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
  return ExistingDate(Digits(text, 6, 4), Digits(text, 3, 2), Digits(text, 0, 2));
}

std::string IsoDateText(int dayNumber) {
  const CivilDate date = DateOfDay(dayNumber);
  std::string text = "0000-00-00";
  PutDigits(&text[0], date.Year, 4);
  PutDigits(&text[5], date.Month, 2);
  PutDigits(&text[8], date.Day, 2);
  return text;
}

std::string DottedDateText(int dayNumber) {
  const CivilDate date = DateOfDay(dayNumber);
  std::string text = "00.00.0000";
  PutDigits(&text[0], date.Day, 2);
  PutDigits(&text[3], date.Month, 2);
  PutDigits(&text[6], date.Year, 4);
  return text;
}
