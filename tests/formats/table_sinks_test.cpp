// The table formats over one small table of every kind of column: CSV with
// either separator, JSON read back by the JSON library, the spreadsheet read
// back by an independent reader; and a table that has no place on a single
// stream left out.
#include "formats/table_sinks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "dates/civil_date.h"
#include "formats/output_formats.h"
#include "formats/plan_tables.h"
#include "memory_outputs.h"
#include "support/temporary_folder.h"

namespace {

// The last number of a column is its count of decimals. It shows in the spreadsheet's cell format,
// where 2 gives "0.00", but it does not round or pad the CSV text, where 1.5 stays "1.5".
constexpr Column kColumns[] = {
    {"N", "Number", ColumnKind::Integer},
    {"Имя; \"имя\"", "Name", ColumnKind::Text},
    {"Часы", "Hours", ColumnKind::Number, 2},
    {"Дата", "Date", ColumnKind::DateTime},
};
// The empty suffix makes this the plan's own file, the one table that still has a place on a
// single stream.
constexpr TableDescription kTable = {"Rows", "Строки", "", kColumns};
constexpr Column kMoreColumns[] = {{"Всего", "Total", ColumnKind::Number, 1}};
constexpr TableDescription kMoreTable = {"More", "Итог", ".more", kMoreColumns};

// A cell sets all three members, and the column's kind decides which one counts, so the others can
// be left at 0 or empty.
Value Cell(long integer, Real number, std::string_view text) {
  Value value;
  value.Integer = integer;
  value.Number = number;
  value.Text = text;
  return value;
}
// A missing moment becomes kNoMinutes, which the formats must show as an empty date and not as
// some real time.
Value DateCell(std::optional<PlanMoment> moment) {
  return Cell(moment ? MinutesOf(*moment) : kNoMinutes, 0, "");
}

// Three rows of the table (the last with a time that has no date) and one
// of the table after it.
void WriteTables(TableSink& sink) {
  const std::string products[] = {"Продукт А"};
  const std::string apparatus[] = {"R1", "F\"2"};
  // The names come before the first table, and the JSON test expects them at the very start of the
  // document.
  sink.Names(products, apparatus);
  sink.StartTable(kTable);
  const Value first[] = {Cell(1, 0, ""), Cell(0, 0, "Реактор, \"Б\""), Cell(0, 1.5, ""),
                         DateCell(PlanMoment{DayNumber({2027, 2, 23}), 8 * 60 + 30})};
  // This row holds the hard values: a number of 20 digits, a text with a semicolon, and a moment
  // one minute before the start of 1970.
  const Value second[] = {Cell(2, 0, ""), Cell(0, 0, "F;1"), Cell(0, 1e20 / 3, ""),
                          DateCell(PlanMoment{DayNumber({1969, 12, 31}), 23 * 60 + 59})};
  const Value third[] = {Cell(3, 0, ""), Cell(0, 0, "F;1"), Cell(0, 2, ""), DateCell({})};
  sink.Row(first);
  sink.Row(second);
  sink.Row(third);
  sink.StartTable(kMoreTable);
  const Value total[] = {Cell(0, 0.125, "")};
  sink.Row(total);
  EXPECT_EQ(sink.Stopped(), std::nullopt);
  EXPECT_EQ(sink.Close(), std::nullopt);
}

TEST(TableSinks, CsvWithCommasOrWithSemicolonsAndDecimalCommas) {
  const struct {
    // The flag changes the separator along with the decimal sign, and so which fields need quotes.
    // "F;1" is quoted only between semicolons, and 1,5 needs no quotes there.
    bool DecimalComma;
    std::string Rows;
    std::string More;
  } cases[] = {
      {false,
       "N,\"Имя; \"\"имя\"\"\",Часы,Дата\r\n"
       "1,\"Реактор, \"\"Б\"\"\",1.5,2027-02-23T08:30\r\n"
       "2,F;1,33333333333333331968,1969-12-31T23:59\r\n"
       "3,F;1,2,\r\n",
       "Всего\r\n0.125\r\n"},
      {true,
       "N;\"Имя; \"\"имя\"\"\";Часы;Дата\r\n"
       "1;\"Реактор, \"\"Б\"\"\";1,5;2027-02-23T08:30\r\n"
       "2;\"F;1\";33333333333333331968;1969-12-31T23:59\r\n"
       "3;\"F;1\";2;\r\n",
       "Всего\r\n0,125\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.DecimalComma);
    MemoryOutputs outputs;
    // The sink is a temporary that lives to the end of this statement, so the bytes are compared
    // after it has been closed and destroyed.
    WriteTables(*MakeCsvSink(outputs, {.DecimalComma = c.DecimalComma}));
    EXPECT_EQ(outputs.Bytes(""), c.Rows);
    EXPECT_EQ(outputs.Bytes(".more"), c.More);
  }
  // On a single stream the table after the first has no place.
  MemoryOutputs stream(true);
  WriteTables(*MakeCsvSink(stream, {}));
  // The second table is dropped without an error: WriteTables still expects Stopped and Close to
  // report nothing.
  EXPECT_EQ(stream.Files().size(), 1U);
  EXPECT_EQ(stream.Bytes(""), cases[0].Rows);
}

TEST(TableSinks, JsonReadsBackWithTheLibrary) {
  MemoryOutputs outputs;
  WriteTables(*MakeJsonSink(outputs, {}));
  // Bytes returns a copy, and binding it to a const reference keeps that copy alive to the end of
  // the test.
  const std::string& text = outputs.Bytes("");
  EXPECT_EQ(text.substr(0, text.find("\"Rows\"")),
            "{\"ProductNames\": [\"Продукт А\"],\n\"ApparatusNames\": [\"R1\",\"F\\\"2\"],\n");
  const nlohmann::json document = nlohmann::json::parse(text);
  EXPECT_EQ(document["Rows"].size(), 3U);
  EXPECT_EQ(document["Rows"][0], nlohmann::json::parse(R"({"Number": 1, "Name": "Реактор, \"Б\"",
      "Hours": 1.5, "Date": "2027-02-23T08:30"})"));
  // The comparison is exact, so the JSON text must carry enough digits to give back the same
  // double.
  EXPECT_EQ(document["Rows"][1]["Hours"].get<double>(), 1e20 / 3);
  EXPECT_EQ(document["Rows"][1]["Date"], "1969-12-31T23:59");
  EXPECT_EQ(document["Rows"][2]["Date"], "");
  EXPECT_EQ(document["More"], nlohmann::json::parse(R"([{"Total": 0.125}])"));
}

TEST(TableSinks, SpreadsheetOpensInAnIndependentReader) {
  MemoryOutputs outputs;
  WriteTables(*MakeXlsxSink(outputs, {}));
  // The script is passed to the shell between single quotes, so no single quote may appear in the
  // Python text. The workbook's path follows as its argument.
  const std::string check = std::string(BATCHPLAN_PYTHON) + " -c '" + R"(
import datetime, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
assert book.sheetnames == ["Строки", "Итог"], book.sheetnames
rows = book["Строки"]
assert rows.freeze_panes == "A2"
assert [c.value for c in rows[1]] == ["N", "Имя; \"имя\"", "Часы", "Дата"]
assert all(c.font.b for c in rows[1])
first = rows[2]
assert first[0].value == 1 and first[0].data_type == "n"
assert first[1].value == "Реактор, \"Б\""
assert first[2].value == 1.5 and first[2].number_format == "0.00"
assert first[3].value == datetime.datetime(2027, 2, 23, 8, 30), first[3].value
assert first[3].is_date
assert rows[3][2].value == 1e20 / 3
assert rows[3][3].value == datetime.datetime(1969, 12, 31, 23, 59), rows[3][3].value
assert rows[4][3].value is None
assert rows.column_dimensions["B"].width >= 16
assert book["Итог"]["A2"].value == 0.125 and book["Итог"]["A2"].number_format == "0.0"
)" + "' " + outputs.OwnFile("");
  // A failed assert, or a reader that cannot be loaded, ends Python with a nonzero status, which
  // fails the test.
  EXPECT_EQ(std::system(check.c_str()), 0);
}

TEST(OutputFormats, TheTableSaysEverything) {
  std::set<std::string_view> names;
  for (const OutputFormat& format : OutputFormats()) {
    SCOPED_TRACE(format.Name);
    // insert reports false for a name that is already in the set, so two formats with one name are
    // caught here.
    EXPECT_TRUE(names.insert(format.Name).second);
    EXPECT_EQ(FindOutputFormat(format.Name), &format);
    // A sink maker must be present for the formats of kind Tables and absent for the others.
    EXPECT_EQ(format.MakeSink != nullptr, format.Kind == FormatKind::Tables);
    EXPECT_FALSE(format.Help.empty());
  }
  EXPECT_EQ(FindOutputFormat("xml"), nullptr);
  // The names keep the table's order, with commas between them and the given word only before the
  // last.
  EXPECT_EQ(OutputFormatNames(nullptr, " или "), "text, utf8, csv, json, xlsx или ics");
}

}  // namespace
