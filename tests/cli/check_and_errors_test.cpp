// check lists what the screen shows on loading or computing a plant; every
// command reports a file it cannot read or write and a wrong use in Russian
// on standard error, with its exit status, and writes nothing then.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "plant/data_file.h"
#include "program_run.h"
#include "support/unfinished_write.h"

namespace {

namespace fs = std::filesystem;

const std::string kSamplePlant = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat";

// A plant that loads but that both calculations refuse: product B without a
// batch size, a daily fund of 0, R1 without an inter-repair period and
// taking the batches in turn on a stage of 0 units, as F1 does, F2 with a
// cycle that is no multiple of its period.
constexpr const char* kRefusedPlant =
    "  3  2  0.00 A              B              \r\n"
    "A                0.00    30.00     5.00    45.00     5.00 \r\n"
    "B                8.00    21.00     4.00    20.00     0.00 \r\n"
    "R1         1.00     1.00     0.00     0.00    90.00    50.00     0.00   300.00    20.00 "
    "   15.00 \r\n"
    "F1         1.00     1.00     0.00     1.00     1.00     0.00    50.00   150.00     1.00 "
    "    1.00 \r\n"
    "F2         0.00     0.00     0.00     0.00     1.00     0.00    40.00   100.00     1.00 "
    "    1.00 \r\n";

// A save over a hard-linked data file that did not end is undone by the
// next command that reads it, which says so once.
TEST(CheckCommand, PutsBackTheOldTextOfAnUnfinishedSave) {
  ProgramRunner program;
  fs::copy_file(kSamplePlant, "sample.dat");
  fs::create_hard_link("sample.dat", "linked.dat");
  WriteHalfWay("linked.dat");
  ProgramRun run = program.Run("check sample.dat");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err,
            "batchplan: sample.dat: запись файла была прервана, прежний текст восстановлен из "
            "копии linked.dat~\n");
  EXPECT_EQ(ReadBytes("sample.dat"), ReadBytes(kSamplePlant));
  EXPECT_EQ(program.Entries(), (std::set<std::string>{"sample.dat", "linked.dat"}));
  run = program.Run("check sample.dat");
  EXPECT_EQ(run.Err, "");
}

TEST(CheckCommand, ListsTheReadingFailureOrEveryProblemOfTheCalculations) {
  ProgramRunner program;
  WriteBytes("refused.dat", kRefusedPlant);
  fs::copy_file(kSamplePlant, "sample.dat");
  // Cut in the second product's line: the apparatus lines are missing.
  WriteBytes("truncated.dat", ReadBytes(kSamplePlant).substr(0, 150));
  const std::string fixtures = BATCHPLAN_FIXTURES;
  const struct {
    std::string Arguments;
    int Status;
    std::string Err;
  } cases[] = {
      {"check sample.dat", 0, ""},
      {"check " + fixtures + "/plant/product_1_malformed.dat", 1,
       "batchplan: " + fixtures +
           "/plant/product_1_malformed.dat:2: Ошибка считывания \"Продукт\" Аспирин\n"},
      {"check " + fixtures + "/plant/product_2_malformed.dat", 1,
       "batchplan: " + fixtures +
           "/plant/product_2_malformed.dat:3: Ошибка считывания \"Продукт\" inner  blank\n"},
      {"check " + fixtures + "/plant/apparatus_2_malformed.dat", 1,
       "batchplan: " + fixtures +
           "/plant/apparatus_2_malformed.dat:5: Ошибка считывания \"Аппарат\" E 2\n"},
      {"check refused.dat", 1,
       "batchplan: refused.dat:1: Ошибка! Суточный фонд=0 \"Суточный фонд\"\n"
       "batchplan: refused.dat:3: Ошибка! Размер партии=0 \"Продукт\" B\n"
       "batchplan: refused.dat:4: Ошибка! Меж.рем. период=0 \"Аппарат\" R1\n"
       "batchplan: refused.dat:4: Ошибка! Число ап. на стадии=0 \"Аппарат\" R1\n"
       "batchplan: refused.dat:5: Ошибка! Число ап. на стадии=0 \"Аппарат\" F1\n"
       "batchplan: refused.dat:6: Ошибка! Рем.цикл не кратен периоду \"Аппарат\" F2\n"},
      {"check truncated.dat", 1,
       "batchplan: truncated.dat:3: Ошибка! Размер партии=0 \"Продукт\" B\n"
       "batchplan: truncated.dat: нет строки 4 (файл кончается строкой 3, недостающее читается "
       "как 0): Ошибка! Меж.рем. период=0 \"Аппарат\"\n"
       "batchplan: truncated.dat: нет строки 4 (файл кончается строкой 3, недостающее читается "
       "как 0): Ошибка! Меж.рем. цикл=0 \"Аппарат\"\n"
       "batchplan: truncated.dat: нет строки 5 (файл кончается строкой 3, недостающее читается "
       "как 0): Ошибка! Меж.рем. период=0 \"Аппарат\"\n"
       "batchplan: truncated.dat: нет строки 5 (файл кончается строкой 3, недостающее читается "
       "как 0): Ошибка! Меж.рем. цикл=0 \"Аппарат\"\n"
       "batchplan: truncated.dat: нет строки 6 (файл кончается строкой 3, недостающее читается "
       "как 0): Ошибка! Меж.рем. период=0 \"Аппарат\"\n"
       "batchplan: truncated.dat: нет строки 6 (файл кончается строкой 3, недостающее читается "
       "как 0): Ошибка! Меж.рем. цикл=0 \"Аппарат\"\n"},
      // Each calculation refuses what it would meet, before writing anything.
      {"schedule refused.dat", 1,
       "batchplan: refused.dat:3: Ошибка! Размер партии=0 \"Продукт\" B\n"
       "batchplan: refused.dat:4: Ошибка! Меж.рем. период=0 \"Аппарат\" R1\n"
       "batchplan: refused.dat:4: Ошибка! Число ап. на стадии=0 \"Аппарат\" R1\n"
       "batchplan: refused.dat:5: Ошибка! Число ап. на стадии=0 \"Аппарат\" F1\n"
       "batchplan: refused.dat:6: Ошибка! Рем.цикл не кратен периоду \"Аппарат\" F2\n"},
      {"calendar refused.dat", 1,
       "batchplan: refused.dat:1: Ошибка! Суточный фонд=0 \"Суточный фонд\"\n"
       "batchplan: refused.dat:3: Ошибка! Размер партии=0 \"Продукт\" B\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const ProgramRun run = program.Run(c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_EQ(run.Out, "");
  }
  EXPECT_EQ(program.Entries(),
            (std::set<std::string>{"refused.dat", "sample.dat", "truncated.dat"}));
}

// The repair schedule divides by the daily fund only at an event: a fund of
// 0 is refused beforehand, with its line, exactly where the calculation
// would stop at it, and every problem of an apparatus is named.
TEST(CheckCommand, TheScheduleNamesTheFailureItsCalculationStopsAt) {
  ProgramRunner program;
  PlantData plant;
  ASSERT_EQ(ReadDataFile(plant, kSamplePlant), std::nullopt);
  plant.DailyFund = 0;
  ASSERT_EQ(WriteDataFile(plant, "fund.dat"), std::nullopt);  // R1's service at batch 1
  PlantData second = plant;
  second.Products[2].BatchSize = 0;
  ASSERT_EQ(WriteDataFile(second, "second.dat"), std::nullopt);
  PlantData idle = plant;
  for (int j = 1; j <= idle.ApparatusCount; ++j) idle.Apparatus[j].WorkTime = {};
  ASSERT_EQ(WriteDataFile(idle, "idle.dat"), std::nullopt);  // no hours, no event
  const std::string fund = "Ошибка! Суточный фонд=0 \"Суточный фонд\"\n";
  const struct {
    std::string Arguments;
    int Status;
    std::string Err;
  } cases[] = {
      {"schedule fund.dat -o -", 1, "batchplan: fund.dat:1: " + fund},
      {"schedule second.dat -o -", 1,
       "batchplan: second.dat:1: " + fund +
           "batchplan: second.dat:3: Ошибка! Размер партии=0 \"Продукт\" B\n"},
      {"schedule idle.dat -o idle.rez", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const ProgramRun run = program.Run(c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Err, c.Err);
  }
  plant.DailyFund = 20;
  plant.Apparatus[1].RepairPeriod = plant.Apparatus[1].RepairCycle = 0;
  ASSERT_EQ(WriteDataFile(plant, "intervals.dat"), std::nullopt);
  const ProgramRun check = program.Run("check intervals.dat");
  EXPECT_EQ(check.Err,
            "batchplan: intervals.dat:4: Ошибка! Меж.рем. период=0 \"Аппарат\" R1\n"
            "batchplan: intervals.dat:4: Ошибка! Меж.рем. цикл=0 \"Аппарат\" R1\n");
}

TEST(CommandLineErrors, FilesThatCannotBeReadOrWrittenAndWrongUse) {
  ProgramRunner program;
  fs::copy_file(kSamplePlant, "sample.dat");
  fs::create_directory("folder");
  fs::create_directory("locked");
  fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
  WriteBytes("secret.dat", ReadBytes(kSamplePlant));
  fs::permissions("secret.dat", fs::perms::none);
  // Root reads any file: the unreadable case runs as another user then.
  const std::string asOther =
      ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  fs::permissions(program.Work(), fs::perms::all);
  const std::string help = "Справка: batchplan --help\n";
  const struct {
    std::string Arguments;
    int Status;
    std::string Err;
    std::string Before = "";
    std::string RedirectOut = "";
  } cases[] = {
      {"schedule missing.dat", 1, "batchplan: Файл не найден \"missing.dat\"\n"},
      {"calendar folder", 1, "batchplan: Ошибка открытия файла \"folder\": это папка\n"},
      // A device is a stream: read whole, here an empty plant.
      {"check /dev/null", 1,
       "batchplan: /dev/null: файл пуст: Ошибка! Число продуктов=0 \"Общие сведения\"\n"},
      {"show secret.dat", 1, "batchplan: Ошибка открытия файла \"secret.dat\": нет доступа\n",
       asOther},
      {"schedule sample.dat -o /dev/full", 1,
       "batchplan: Ошибка записи файла \"/dev/full\": это не обычный файл\n"},
      {"calendar sample.dat -o folder", 1,
       "batchplan: Ошибка записи файла \"folder\": это папка\n"},
      {"schedule sample.dat -o -", 1,
       "batchplan: Ошибка записи файла \"стандартный вывод\": нет места на диске\n", "",
       "/dev/full"},
      {"plant sample.dat --to-json -o -", 1,
       "batchplan: Ошибка записи файла \"стандартный вывод\": нет места на диске\n", "",
       "/dev/full"},
      {"calendar sample.dat -o missing/plan.re", 1,
       "batchplan: Ошибка записи файла \"missing/plan.re\": нет такого файла или папки\n"},
      {"calendar sample.dat -o locked/plan.re", 1,
       "batchplan: Ошибка записи файла \"locked/plan.re\": нет доступа\n", asOther},
      {"schedule sample.dat --format xml", 2,
       "batchplan: неизвестный формат \"xml\" (text, utf8, csv, json, xlsx, ics)\n" + help},
      {"schedule sample.dat --to-json", 2,
       "batchplan: неизвестный параметр \"--to-json\"\n" + help},
      {"calendar sample.dat -o", 2, "batchplan: нет значения параметра \"-o\"\n" + help},
      {"calendar sample.dat -o a -o b", 2, "batchplan: параметр \"-o\" указан дважды\n" + help},
      {"schedule", 2, "batchplan: команде schedule нужно одно имя файла\n" + help},
      {"check a.dat b.dat", 2, "batchplan: команде check нужно одно имя файла\n" + help},
      {"plan sample.dat", 2, "batchplan: неизвестная команда \"plan\"\n" + help},
      {"plant sample.dat", 2, "batchplan: нужен один из параметров --to-json и --to-dat\n" + help},
      {"plant sample.json --to-dat", 2,
       "batchplan: для --to-dat нужен параметр -o с именем файла данных\n" + help},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const ProgramRun run = program.Run(c.Arguments, c.RedirectOut, c.Before);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Err, c.Err);
  }
  EXPECT_EQ(program.Entries(),
            (std::set<std::string>{"folder", "locked", "sample.dat", "secret.dat"}));
  EXPECT_TRUE(fs::is_empty("folder"));
  EXPECT_TRUE(fs::is_empty("locked"));
}

// A result named as an input, by any name or link that leads to the same
// file (also a data file whose own name is the report's default), is
// refused before anything is written: every file keeps its bytes.
TEST(CommandLineErrors, AnOutputThatIsAnInputIsRefused) {
  ProgramRunner program;
  fs::copy_file(kSamplePlant, "p.dat");
  fs::copy_file(kSamplePlant, "p.rez");
  fs::create_symlink("p.dat", "link.dat");
  fs::create_hard_link("p.dat", "hard.dat");
  ASSERT_EQ(program.Run("plant p.dat --to-json").Status, 0);
  const std::string plant = ReadBytes("p.dat");
  const std::string json = ReadBytes("p.json");
  const std::string help = "Справка: batchplan --help\n";
  const struct {
    std::string Arguments;
    std::string Output;
    std::string Input;
  } cases[] = {
      {"schedule p.dat -o p.dat", "p.dat", "p.dat"},
      {"schedule p.dat -o link.dat --update-hours", "link.dat", "p.dat"},
      {"schedule p.rez", "p.rez", "p.rez"},
      {"calendar p.dat -o ./hard.dat --format csv", "./hard.dat", "p.dat"},
      {"plant p.dat --to-json -o p.dat", "p.dat", "p.dat"},
      {"plant p.json --to-dat -o p.json", "p.json", "p.json"},
      {"chart p.dat -o hard.dat", "hard.dat", "p.dat"},
      {"chart link.dat -o p.svg --days-per-page 1", "p-1.svg", "link.dat"},
  };
  // A first page named as the data file.
  fs::create_symlink("p.dat", "p-1.svg");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const ProgramRun run = program.Run(c.Arguments);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err, "batchplan: результат \"" + c.Output + "\" — это входной файл \"" + c.Input +
                           "\"; ничего не записано\n" + help);
    EXPECT_EQ(ReadBytes("p.dat"), plant);
    EXPECT_EQ(ReadBytes("p.rez"), plant);
    EXPECT_EQ(ReadBytes("p.json"), json);
  }
  EXPECT_EQ(program.Entries(),
            (std::set<std::string>{"p.dat", "p.rez", "p.json", "link.dat", "hard.dat", "p-1.svg"}));
}

TEST(CommandLineErrors, HelpListsEveryCommand) {
  ProgramRunner program;
  const ProgramRun run = program.Run("--help");
  EXPECT_EQ(run.Status, 0);
  // The options' texts start in one column whatever letters their names have.
  for (const char* command :
       {"\n  schedule ФАЙЛ.dat", "\n  calendar ФАЙЛ.dat", "\n  check ФАЙЛ.dat",
        "\n  plant ФАЙЛ.dat", "\n  show ФАЙЛ\n", "\n  chart ФАЙЛ.dat",
        "\n      -o ОТЧЁТ              файл отчёта", "\n      --format ВИД          text",
        "\n      --update-hours        записать", "\n      --days-per-page N     листы"}) {
    EXPECT_NE(run.Out.find(command), std::string::npos) << command;
  }
}

}  // namespace
