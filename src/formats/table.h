// A plan as tables for spreadsheets and scripts: each table is a list of
// columns and rows of values in that order. A column says what it holds
// once, for every format: its title (the report's column title), its name
// for scripts (JSON), the kind of its values and how many decimals the
// report shows; a value is the full one, never the report's rounded text.
#pragma once

#include <span>
#include <string_view>

#include "dates/plan_dates.h"
#include "numbers/real.h"

enum class ColumnKind {
  Integer,   // a count or a number in a list
  Number,    // a measured or computed quantity
  Text,      // a name or a code
  DateTime,  // a local date and time of the plant's calendar, no time zone
};

struct Column {
  std::string_view Title;  // UTF-8, as the report's column title
  std::string_view Name;   // for scripts: ASCII, no blanks
  ColumnKind Kind;
  int ShownDecimals = 0;  // of a Number: those the report shows
};

// One cell: the member its column's kind names is the value. A DateTime's
// is Integer: its minutes (MinutesOf), kNoMinutes for a time outside the
// calendar's years.
struct Value {
  long Integer = 0;
  Real Number = 0;
  std::string_view Text;  // UTF-8
};

struct TableDescription {
  std::string_view Name;   // for scripts: "Events"
  std::string_view Title;  // UTF-8, a spreadsheet's sheet: "События"
  // How a file of this table alone is told from the plan's first table:
  // added before its extension ("plan.csv", "plan.hours.csv").
  std::string_view FileSuffix;
  std::span<const Column> Columns;
};
