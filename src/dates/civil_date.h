// Dates of the proleptic Gregorian calendar as day numbers (0 is 1 January
// 1970), so that a day after a date is the number plus one, and their text
// forms: ISO 8601 "2027-01-11" and the program's own "11.01.2027".
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct CivilDate {
  int Year = 1970;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31
  bool operator==(const CivilDate&) const = default;
};

// Years the program reads and writes: four digits.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

int DayNumber(const CivilDate& date);
CivilDate DateOfDay(int dayNumber);
// 0 Monday .. 6 Sunday.
int WeekdayOf(int dayNumber);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// A date of four-digit year that exists; nothing for any other text.
std::optional<int> ParseIsoDate(std::string_view text);     // "2027-01-11"
std::optional<int> ParseDottedDate(std::string_view text);  // "11.01.2027"
std::string IsoDateText(int dayNumber);
std::string DottedDateText(int dayNumber);

// Writes the last `count` decimal digits of `value` (not negative) at `at`,
// with leading zeros: the digits of the dates' and times' texts.
inline void PutDigits(char* at, int value, int count) {
  for (int k = count; k-- > 0;) {
    at[k] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}
