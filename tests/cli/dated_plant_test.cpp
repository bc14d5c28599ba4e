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
      "Tue Wed Thu Fri Sat Sun (данные прочитаны без календаря)\n");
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

}  // namespace
