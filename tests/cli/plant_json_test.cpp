// plant --to-json and --to-dat: a data file comes back byte for byte through
// its JSON form, and a document that the data file cannot hold as written is
// refused with the field and its line named and nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plant/data_file.h"
#include "program_run.h"
#include "text/cp866.h"

namespace {

namespace fs = std::filesystem;

// Built from an absolute source path, so it still resolves when the program runs from the runner's
// scratch folder.
const std::string kSamplePlant = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat";

// Names at their full width (15 and 10 Cyrillic characters), of one
// character, with blanks inside and before them.
PlantData NamedPlant() {
  // Products, apparatuses and their names are filled from index 1, the numbering that the JSON
  // field paths such as "Products[1]" also use.
  PlantData plant;
  plant.ApparatusCount = 2;
  plant.ProductCount = 2;
  plant.DailyFund = 23.75;
  // Fifteen letters fill kProductNameWidth exactly, so padding adds nothing here; " ы" below gets
  // thirteen trailing blanks after its own leading one, which has to survive.
  plant.ProductNames[1] = PadToWidth(Cp866("Ацетилсалицилат"), kProductNameWidth);
  plant.ProductNames[2] = PadToWidth(Cp866(" ы"), kProductNameWidth);
  plant.ApparatusNames[1] = PadToWidth(Cp866("Реактор №1"), kApparatusNameWidth);
  plant.ApparatusNames[2] = PadToWidth("F", kApparatusNameWidth);
  plant.Products[1] = {12.5, 30, 2, 1000, 0.33};
  plant.Products[2] = {1, 2, 3, 4, 5};
  plant.Apparatus[1].RepairCycle = 123456.78;
  plant.Apparatus[1].WorkTime[2] = 1.5;
  // A negative value has to make the round trip as well; the data file has no rule here that hours
  // start at 0.
  plant.Apparatus[2].RunHours = -4;
  return plant;
}

// Each file goes data file to JSON to data file, and the two ends are compared as bytes, so a
// change in padding, number layout or line ends fails even where the values agree.
TEST(PlantJson, DataFilesComeBackByteForByte) {
  ProgramRunner program;
  // A false result means the file was written. The runner has to exist first: the relative name
  // lands in its working folder, where the list below looks for it through Work().
  EXPECT_FALSE(WriteDataFile(NamedPlant(), "named.dat"));
  const std::string fixtures = BATCHPLAN_FIXTURES;
  for (const std::string& original :
       {kSamplePlant, fixtures + "/plant/two_products.dat", fixtures + "/app/calendar_sample.dat",
        (program.Work() / "named.dat").string()}) {
    SCOPED_TRACE(original);
    const ProgramRun toJson =
        program.Run("plant " + ProgramRunner::Quoted(original) + " --to-json -o plant.json");
    EXPECT_EQ(toJson.Status, 0) << toJson.Err;
    // plant.json and back.dat keep their names on every pass, so the program also has to replace
    // files left by the pass before.
    const ProgramRun toDat = program.Run("plant plant.json --to-dat -o back.dat");
    EXPECT_EQ(toDat.Status, 0) << toDat.Err;
    EXPECT_EQ(ReadBytes("back.dat"), ReadBytes(original));
    // Standard output must carry the same bytes as the file, with no message or extra line end
    // mixed in.
    const ProgramRun toOutput = program.Run("plant plant.json --to-dat -o -");
    EXPECT_EQ(toOutput.Out, ReadBytes(original));
  }
  // By default beside the data file; names in UTF-8 without their padding.
  EXPECT_EQ(program.Run("plant named.dat --to-json").Status, 0);
  // Without -o the result is named after the input, named.dat giving named.json. The quotes are
  // part of each text searched for, so a trailing blank before the closing quote would make the
  // search fail.
  const std::string json = ReadBytes("named.json");
  for (const char* text : {"\"Ацетилсалицилат\"", "\" ы\"", "\"Реактор №1\"", "\"F\"",
                           "\"RepairCycle\": 123456.78", "\"DailyFund\": 23.75"}) {
    EXPECT_NE(json.find(text), std::string::npos) << text << "\n" << json;
  }
}

TEST(PlantJson, DocumentsThatDoNotFitTheDataFileAreRefused) {
  ProgramRunner program;
  // The program writes the sample document itself, so the pieces replaced below have to match its
  // exact layout, such as "5.0" for a whole number, and the expected line numbers follow its line
  // breaks.
  EXPECT_EQ(
      program.Run("plant " + ProgramRunner::Quoted(kSamplePlant) + " --to-json -o s.json").Status,
      0);
  const std::string sample = ReadBytes("s.json");
  // The sample with one piece of its text replaced.
  const auto changed = [&](const std::string& from, const std::string& to) {
    std::string text = sample;
    // The first match is the one replaced, which is why a changed "CycleTime": 10.0 is expected
    // under Products[1].
    const std::size_t at = text.find(from);
    // A piece that is not in the sample is reported here, before replace throws std::out_of_range
    // for the position npos.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const struct {
    // Numbers are refused when two decimals and 11 significant digits would change them: 12.345
    // would become 12.35, and 123456789012.5 would become 123456789010.00. The value counts, not
    // its spelling, so 0.00125e4 passes as 12.5. -1e-400 is too small for a double, yet is refused
    // as a nonzero number that would be stored as 0.00.
    std::string Document;
    // Empty where the document must be accepted. Otherwise it starts with the line number, except
    // for the oversized document, which has no line to name and so begins with a blank.
    std::string Err;  // after "plant.json:"
  } cases[] = {
      {changed("\"ProductCount\": 2", "\"ProductCount\": 11"),
       "3: поле \"ProductCount\": нужно целое число не больше 10"},
      {changed("\"ApparatusCount\": 3", "\"ApparatusCount\": 2.5"),
       "2: поле \"ApparatusCount\": нужно целое число не больше 53"},
      {changed("\"ApparatusCount\": 3", "\"ApparatusCount\": 18446744073709551615"),
       "2: поле \"ApparatusCount\": нужно целое число не больше 53"},
      {changed("\"ApparatusCount\": 3", "\"ApparatusCount\": -32769"),
       "2: поле \"ApparatusCount\": нужно целое число не меньше -32768"},
      {changed("\"ApparatusCount\": 3", "\"ApparatusCount\": 4"),
       "9: поле \"ApparatusNames\": нужен список из 4 элементов"},
      {changed("\"B\"", "\"Бета-каротин 100\""),
       "7: поле \"ProductNames[2]\": имя длиннее 15 знаков"},
      {changed("\"F1\"", "\"Ёмкость №1\""), ""},  // ten characters fit
      {changed("\"F1\"", "\"F€\""),
       "11: поле \"ApparatusNames[2]\": знака \"€\" нет в кодовой странице 866"},
      {changed("\"A\"", "\"A\\r\""),
       "6: поле \"ProductNames[1]\": в имени не может быть перевода строки или знака 26"},
      {changed("\"BatchSize\": 5.0", "\"BatchSize\": \"5\""),
       "20: поле \"Products[1].BatchSize\": нужно число"},
      {changed("\"WashTime\": 5.0,", ""), "15: поле \"Products[1].WashTime\": поля нет"},
      {changed("\"RunHours\": 90.0", "\"RunHours\": 1e80"),
       "36: поле \"Apparatus[1].RunHours\": число не помещается в файл данных"},
      {changed("\"RunHours\": 90.0", "\"RunHours\": 1e39"),
       "36: поле \"Apparatus[1].RunHours\": число не помещается в файл данных"},
      {changed("\"DailyFund\": 20.0", "\"DailyFund\": 1e400"),
       "4: поле \"DailyFund\": число не помещается в файл данных"},
      {changed("\"DailyFund\": 20.0", "\"DailyFund\": 0.004"),
       "4: поле \"DailyFund\": в файле данных было бы 0.00 (два знака после точки, не больше 11 "
       "значащих цифр)"},
      {changed("\"DailyFund\": 20.0", "\"DailyFund\": -1e-400"),
       "4: поле \"DailyFund\": в файле данных было бы 0.00 (два знака после точки, не больше 11 "
       "значащих цифр)"},
      {changed("\"CycleTime\": 10.0", "\"CycleTime\": 12.345"),
       "16: поле \"Products[1].CycleTime\": в файле данных было бы 12.35 (два знака после точки, "
       "не больше 11 значащих цифр)"},
      {changed("\"CycleTime\": 10.0", "\"CycleTime\": 123456789012.5"),
       "16: поле \"Products[1].CycleTime\": в файле данных было бы 123456789010.00 (два знака "
       "после точки, не больше 11 значащих цифр)"},
      {changed("\"CycleTime\": 10.0", "\"CycleTime\": 1.2e-0e"), "16: Ошибка разбора JSON"},
      {changed("\"CycleTime\": 10.0", "\"CycleTime\": 1.0e20"), ""},
      {changed("\"CycleTime\": 10.0", "\"CycleTime\": 0.00125e4"), ""},
      {changed("\"CycleTime\": 10.0", "\"CycleTime\": 10.0, \"CycleTime\": 11"),
       "16: поле \"Products[1].CycleTime\" указано дважды"},
      {changed("\"A\"", "\"\xff\""), "6: Ошибка разбора JSON: текст не в UTF-8"},
      {changed("\"DailyFund\"", "\"DailyFnd\""), "4: поле \"DailyFnd\": такого поля в данных нет"},
      {"[1, 2]", "1: документ должен быть объектом JSON"},
      {"{\n  \"ProductCount\": 2,\n  oops\n}", "3: Ошибка разбора JSON"},
      {"{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}",
       "1: Ошибка разбора JSON: слишком глубокая вложенность"},
      {"{}" + std::string(1 << 20, ' '),
       " документ больше 1 МБ: столько данные установки не занимают"},
  };
  // Known content in the target lets each refusal show that the old file was not touched.
  WriteBytes("old.dat", "old");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Document);
    WriteBytes("plant.json", c.Document);
    const ProgramRun run = program.Run("plant plant.json --to-dat -o old.dat");
    if (c.Err.empty()) {
      EXPECT_EQ(run.Status, 0) << run.Err;
      // An accepted document has overwritten the target, so the marker is put back for the next
      // refusal.
      WriteBytes("old.dat", "old");
      continue;
    }
    EXPECT_EQ(run.Status, 1);
    // Comparing the whole of standard error also proves that only one problem is reported for each
    // document.
    EXPECT_EQ(run.Err, "batchplan: plant.json:" + c.Err + "\n");
    EXPECT_EQ(ReadBytes("old.dat"), "old");
  }
  // The exact set of names shows that neither refused nor accepted runs leave a partial or
  // temporary file behind.
  EXPECT_EQ(program.Entries(), (std::set<std::string>{"old.dat", "plant.json", "s.json"}));
}

}  // namespace
