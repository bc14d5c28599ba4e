// Repairs that take time on the command line: the shipped example waits,
// durations of 0 change no byte, and check refuses a duration that is no
// number of hours with the line of the companion file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/";

// Worked by hand: F2's capital repair after batch 8 of B (202 h, 10 h) ends
// at 212 h, F2 is needed for batch 10 at 218 - 9 h: 3 h; F1's after batch 13
// (245 h) ends at 255 h, needed for batch 15 at 258 + 3 - 9 h: 3 h more.
TEST(RepairDurations, TheExampleWaitsForItsFilters) {
  ProgramRunner program;
  fs::copy_file(kExamples + "dated.dat", program.Work() / "dated.dat");
  fs::copy_file(kExamples + "dated.plan.json", program.Work() / "dated.plan.json");
  const ProgramRun calendar = program.Run("calendar dated.dat --format utf8 -o -");
  ASSERT_EQ(calendar.Status, 0) << calendar.Err;
  for (const char* row : {"   B               |     9 |   189.00 |   23.6 |   210.00 |   26.3\n",
                          "   B               |    10 |   200.00 |   25.0 |   221.00 |   27.6\n",
                          "   B               |    15 |   243.00 |   30.4 |   264.00 |   33.0\n"}) {
    EXPECT_NE(calendar.Out.find(row), std::string::npos) << row << calendar.Out;
  }
  EXPECT_TRUE(
      calendar.Out.ends_with("   B               |    21 |   291.00 |   36.4 |   312.00 |   39.0\n"
                             "   ОЖИДАНИЕ РЕМОНТОВ ВСЕГО, Ч: 6.00\n"));
  const ProgramRun schedule = program.Run("schedule dated.dat --format utf8 -o -");
  // F1: 6 + 6 + 10 h, F2: 6 + 6 + 10 + 6 h; R1's events take no time.
  EXPECT_TRUE(schedule.Out.ends_with("   НАЗ. АПП.  | НАРАБОТКА | ПРОСТОЙ,Ч\n" +
                                     std::string(36, '-') +
                                     "\n"
                                     "   R1         |     0.00 |      0.00\n"
                                     "   F1         |    36.00 |     22.00\n"
                                     "   F2         |    54.00 |     28.00\n"))
      << schedule.Out;
}

TEST(RepairDurations, DurationsOfZeroChangeNoByte) {
  ProgramRunner program;
  fs::copy_file(kExamples + "sample.dat", program.Work() / "sample.dat");
  fs::copy_file(kExamples + "sample.dat", program.Work() / "zero.dat");
  WriteBytes((program.Work() / "zero.plan.json").string(),
             R"({"RepairDurations": [{"Apparatus": 1, "Service": 0}, {"Apparatus": 2}]})");
  for (const char* command : {"schedule", "calendar"}) {
    for (const char* format : {"text", "csv", "json"}) {
      const std::string options = std::string(" --format ") + format + " -o -";
      EXPECT_EQ(program.Run(std::string(command) + " zero.dat" + options).Out,
                program.Run(std::string(command) + " sample.dat" + options).Out)
          << command << format;
    }
  }
  EXPECT_EQ(program.Run("chart zero.dat -o -").Out, program.Run("chart sample.dat -o -").Out);
}

// Without a calendar the tables still carry the durations, the downtime and the waits.
TEST(RepairDurations, TablesOfAnUndatedPlantWhoseRepairsTakeTime) {
  ProgramRunner program;
  fs::copy_file(kExamples + "dated.dat", program.Work() / "timed.dat");
  std::string durationsOnly = ReadBytes(kExamples + "dated.plan.json");
  durationsOnly.erase(
      durationsOnly.find("\"Calendar\""),
      durationsOnly.find("\"RepairDurations\"") - durationsOnly.find("\"Calendar\""));
  WriteBytes((program.Work() / "timed.plan.json").string(), durationsOnly);
  const ProgramRun csv = program.Run("calendar timed.dat --format csv -o -");
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  EXPECT_TRUE(csv.Out.starts_with(
      "N прод.,НАЗВ.  ПРОДУКТА,N п/т,ВХ. ПАРТ,СУТ-ВХ,ВЫХ.ПАРТ,СУТ-ВЫХ,ОЖИД. (ч)\r\n"))
      << csv.Out;
  EXPECT_NE(csv.Out.find("\r\n2,B,10,200,25,221,27.625,3\r\n"), std::string::npos) << csv.Out;
  const ProgramRun json = program.Run("schedule timed.dat --format json -o -");
  for (const char* text :
       {"\"Event\":\"KP\",\"ReleaseTime\":202.0,\"ReleaseDay\":25.25,\"Duration\":10.0}",
        "\"ApparatusName\":\"F2\",\"RunHours\":54.0,\"Downtime\":28.0}"}) {
    EXPECT_NE(json.Out.find(text), std::string::npos) << text << json.Out;
  }
}

TEST(RepairDurations, CheckRefusesADurationThatIsNoNumberOfHours) {
  ProgramRunner program;
  fs::copy_file(kExamples + "sample.dat", program.Work() / "sample.dat");
  WriteBytes((program.Work() / "sample.plan.json").string(),
             "{\"RepairDurations\": [\n  {\"Apparatus\": 1, \"Service\": 2},\n"
             "  {\"Apparatus\": 2, \"CapitalRepair\": -4}\n]}\n");
  const ProgramRun negative = program.Run("check sample.dat");
  EXPECT_EQ(negative.Status, 1);
  EXPECT_EQ(negative.Err,
            "batchplan: sample.plan.json:3: поле \"RepairDurations[2].CapitalRepair\": нужно число "
            "часов не меньше 0 (данные прочитаны без календаря и длительностей ремонтов)\n");
  WriteBytes((program.Work() / "sample.plan.json").string(),
             "{\"RepairDurations\": [{\"Apparatus\": 1,\n \"Service\": \"2 ч\"}]}\n");
  const ProgramRun text = program.Run("check sample.dat");
  EXPECT_EQ(text.Status, 1);
  EXPECT_NE(text.Err.find("sample.plan.json:2: поле \"RepairDurations[1].Service\": нужно число "
                          "часов"),
            std::string::npos)
      << text.Err;
}

}  // namespace
