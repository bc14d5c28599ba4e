// A plant with a calendar on the command line: the companion file read
// with the data file, carried through its JSON form, and refused with its
// line while the data file still loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/";

void CopyDatedPlant(const ProgramRunner& program, const std::string& name = "dated") {
  fs::copy_file(kExamples + "dated.dat", program.Work() / (name + ".dat"));
  fs::copy_file(kExamples + "dated.plan.json", program.Work() / (name + ".plan.json"));
}

TEST(DatedPlant, TheCalendarTravelsThroughTheJsonFormByteForByte) {
  ProgramRunner program;
  CopyDatedPlant(program);
  const ProgramRun toJson = program.Run("plant dated.dat --to-json -o whole.json");
  ASSERT_EQ(toJson.Status, 0) << toJson.Err;
  EXPECT_NE(ReadBytes("whole.json").find("\"StartDate\": \"2027-01-11\""), std::string::npos);
  const ProgramRun toDat = program.Run("plant whole.json --to-dat -o back.dat");
  ASSERT_EQ(toDat.Status, 0) << toDat.Err;
  EXPECT_EQ(ReadBytes("back.dat"), ReadBytes(kExamples + "dated.dat"));
  EXPECT_EQ(ReadBytes("back.plan.json"), ReadBytes(kExamples + "dated.plan.json"));
  EXPECT_EQ(program.Run("check back.dat").Status, 0);

  // A plant without a calendar has no member for it, and its data file no companion.
  fs::copy_file(kExamples + "sample.dat", program.Work() / "sample.dat");
  ASSERT_EQ(program.Run("plant sample.dat --to-json -o plain.json").Status, 0);
  EXPECT_EQ(ReadBytes("plain.json").find("Calendar"), std::string::npos);
  ASSERT_EQ(program.Run("plant plain.json --to-dat -o plain.dat").Status, 0);
  EXPECT_FALSE(fs::exists(program.Work() / "plain.plan.json"));

  // A wrong calendar in the document is refused by its member.
  WriteBytes("wrong.json",
             ReadBytes("whole.json")
                 .replace(ReadBytes("whole.json").find("2027-02-23"), 10, "2027-02-30"));
  const ProgramRun wrong = program.Run("plant wrong.json --to-dat -o wrong.dat");
  EXPECT_EQ(wrong.Status, 1);
  EXPECT_NE(wrong.Err.find("Calendar.Holidays[1]"), std::string::npos) << wrong.Err;
}

TEST(DatedPlant, AWrongCompanionFileIsReportedWithItsLineAndTheDataFileStillLoads) {
  ProgramRunner program;
  CopyDatedPlant(program);
  std::string text = ReadBytes(kExamples + "dated.plan.json");
  text.replace(text.find("\"Fri\""), 5, "\"Fry\"");
  WriteBytes((program.Work() / "dated.plan.json").string(), text);
  const ProgramRun check = program.Run("check dated.dat");
  EXPECT_EQ(check.Status, 1);
  EXPECT_EQ(
      check.Err,
      "batchplan: dated.plan.json:10: поле \"Calendar.WorkingDays[5]\": нужен день недели: Mon "
      "Tue Wed Thu Fri Sat Sun (данные прочитаны без календаря и длительностей ремонтов)\n");
  const ProgramRun schedule = program.Run("schedule dated.dat -o -");
  EXPECT_EQ(schedule.Status, 0);
  EXPECT_EQ(schedule.Err, check.Err);
  fs::copy_file(kExamples + "dated.dat", program.Work() / "undated.dat");
  EXPECT_EQ(schedule.Out, program.Run("schedule undated.dat -o -").Out);
}

TEST(DatedPlant, ADailyFundAboveADayCannotBeDated) {
  ProgramRunner program;
  CopyDatedPlant(program);
  std::string data = ReadBytes(kExamples + "dated.dat");
  data.replace(data.find("  8.00"), 6, " 24.50");
  WriteBytes((program.Work() / "dated.dat").string(), data);
  const ProgramRun check = program.Run("check dated.dat");
  EXPECT_EQ(check.Status, 1);
  EXPECT_EQ(check.Err, "batchplan: dated.dat:1: Даты плана невозможны Суточный фонд больше 24 ч\n");
}

// The dates below are worked by hand: a working day of 8 h from 08:00,
// Monday to Friday from 11.01.2027, 23.02.2027 off. 30 h is day 3 at 6 h
// (Thursday 14.01 14:00); 40 h is the end of day 4 (Friday 15.01 16:00, not
// Monday's start). Batch 14 of B waits 3 h for a capital repair of F2 after
// batch 8 (from 202 to 212 h; F2 is needed for batch 10 at 218 - 9): loaded
// at 232 h, the end of day 28 (18.02 16:00), released at 253 h, day 31 at
// 5 h with the holiday passed over (24.02 13:00).
TEST(DatedPlant, DatedOutputsOnEveryPath) {
  ProgramRunner program;
  CopyDatedPlant(program);
  const ProgramRun csv = program.Run("calendar dated.dat --format csv -o -");
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  EXPECT_EQ(csv.Out.substr(0, csv.Out.find('\n') + 1),
            "N прод.,НАЗВ.  ПРОДУКТА,N п/т,ВХ. ПАРТ,СУТ-ВХ,ВЫХ.ПАРТ,СУТ-ВЫХ,"
            "ДАТА ВХ. ПАРТ (местное время),ДАТА ВЫХ.ПАРТ (местное время),ОЖИД. (ч)\r\n");
  // Batch 10 of B is the one that waits, 3 h: loaded at 200 h, the end of day 24.
  for (const char* row : {"1,A,1,0,0,30,3.75,2027-01-11T08:00,2027-01-14T14:00,0\r\n",
                          "1,A,2,10,1.25,40,5,2027-01-12T10:00,2027-01-15T16:00,0\r\n",
                          "2,B,10,200,25,221,27.625,2027-02-12T16:00,2027-02-17T13:00,3\r\n",
                          "2,B,14,232,29,253,31.625,2027-02-18T16:00,2027-02-24T13:00,0\r\n"}) {
    EXPECT_NE(csv.Out.find(row), std::string::npos) << row << csv.Out;
  }
  const ProgramRun json = program.Run("schedule dated.dat --format json -o -");
  EXPECT_NE(json.Out.find("\"ReleaseDay\":3.75,\"ReleaseDateTime\":\"2027-01-14T14:00\""),
            std::string::npos)
      << json.Out;
  // F2's capital repair after batch 8 of B takes 10 h from 202 h, Monday 15.02 10:00.
  EXPECT_NE(json.Out.find("\"ReleaseTime\":202.0,\"ReleaseDay\":25.25,"
                          "\"ReleaseDateTime\":\"2027-02-15T10:00\",\"Duration\":10.0}"),
            std::string::npos)
      << json.Out;

  const ProgramRun text = program.Run("schedule dated.dat --dates --format utf8 -o -");
  ASSERT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Out.find("   НАЗ. АПП.  | НАЗВ.  ПРОДУКТА | N п/т | НАРАБОТ. | РЕМ. | ВЫХ.ПАРТ |  "
                          "СУТКИ |    ДАТА ВЫХ.\n" +
                          std::string(97, '-') + "\n"),
            std::string::npos)
      << text.Out;
  EXPECT_NE(text.Out.find("   F2         | A               |     2 |    42.00 |  TP  |    40.00 |  "
                          "  5.0 | 15.01.2027 16:00\n"),
            std::string::npos)
      << text.Out;
  // Without --dates the report keeps its bytes: those of the same plant
  // with its repairs' durations and no calendar.
  fs::copy_file(kExamples + "dated.dat", program.Work() / "undated.dat");
  std::string durationsOnly = ReadBytes(kExamples + "dated.plan.json");
  durationsOnly.erase(
      durationsOnly.find("\"Calendar\""),
      durationsOnly.find("\"RepairDurations\"") - durationsOnly.find("\"Calendar\""));
  WriteBytes((program.Work() / "undated.plan.json").string(), durationsOnly);
  EXPECT_EQ(program.Run("schedule dated.dat -o -").Out,
            program.Run("schedule undated.dat -o -").Out);

  const ProgramRun due = program.Run("due dated.dat --from 22.02.2027 --days 3 --format utf8");
  ASSERT_EQ(due.Status, 0) << due.Err;
  EXPECT_EQ(due.Out,
            "\n    РЕМОНТЫ С 22.02.2027 НА 3 СУТ.\n\n"
            "   ДАТА И ВРЕМЯ     | НАЗ. АПП.  | РЕМ. | НАРАБОТ. | НАЗВ.  ПРОДУКТА | N п/т\n" +
                std::string(76, '-') +
                "\n"
                "   22.02.2027 13:00 | F1         |  KP  |   123.00 | B               |    13\n");
}

TEST(DatedPlant, DatedOutputsOfAPlantWithoutACalendarOrWithAFundAboveADay) {
  ProgramRunner program;
  fs::copy_file(kExamples + "sample.dat", program.Work() / "sample.dat");
  for (const char* command :
       {"schedule sample.dat --dates", "schedule sample.dat --format ics", "due sample.dat"}) {
    const ProgramRun run = program.Run(command);
    EXPECT_EQ(run.Status, 1) << command;
    EXPECT_EQ(run.Err,
              "batchplan: sample.dat: у установки нет календаря (файл sample.plan.json)\n");
  }
  EXPECT_EQ(program.Run("calendar sample.dat --format ics").Status, 2);
  CopyDatedPlant(program);
  std::string data = ReadBytes(kExamples + "dated.dat");
  data.replace(data.find("  8.00"), 6, " 24.50");
  WriteBytes((program.Work() / "dated.dat").string(), data);
  const ProgramRun csv = program.Run("calendar dated.dat --format csv");
  EXPECT_EQ(csv.Status, 1);
  EXPECT_EQ(csv.Err, "batchplan: dated.dat:1: Даты плана невозможны Суточный фонд больше 24 ч\n");
  EXPECT_EQ(program.Run("calendar dated.dat").Status, 0) << "the plan without dates still works";
}

}  // namespace
