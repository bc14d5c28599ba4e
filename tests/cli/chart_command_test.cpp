// batchplan chart: the sample's chart as the golden SVG, to a file, to
// standard output and in pages; a plan that cannot be laid out and a wrong
// page length are refused with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "plant/data_file.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;

TEST(ChartCommand, WritesTheChartWholeOrInPages) {
  ProgramRunner program;
  fs::copy_file(BATCHPLAN_SOURCE_DIR "/examples/plant/sample.dat", "sample.dat");
  const std::string golden = ReadBytes(ProgramRunner::Fixture("chart/sample.svg"));

  ProgramRun run = program.Run("chart sample.dat");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadBytes("sample.svg"), golden);

  run = program.Run("chart sample.dat -o -");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, golden);

  run = program.Run("chart sample.dat --days-per-page 4 -o plan.svg");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(program.Entries(), (std::set<std::string>{"sample.dat", "sample.svg", "plan-1.svg",
                                                      "plan-2.svg", "plan-3.svg"}));
  EXPECT_NE(ReadBytes("plan-3.svg").find("лист 3 из 3"), std::string::npos);

  // Pages are numbered also when there is one, and a shorter chart of the
  // name leaves none of the longer one's behind.
  run = program.Run("chart sample.dat --days-per-page 100 -o plan.svg");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(program.Entries(), (std::set<std::string>{"sample.dat", "sample.svg", "plan-1.svg"}));

  // A page length beyond 32 bits is taken whole: one page.
  run = program.Run("chart sample.dat --days-per-page 4294967297 -o one.svg");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(ReadBytes("one-1.svg").find("лист 1 из 1"), std::string::npos);
  EXPECT_FALSE(fs::exists("one-2.svg"));
}

TEST(ChartCommand, RefusesAPlanThatCannotBeLaidOutAndAWrongPageLength) {
  ProgramRunner program;
  WriteBytes("empty.dat", "  0  0 24.00 \r\n");
  // Status 1 stands for a plan or file that fails, 2 for wrong use. The second case has both
  // faults, and the page length wins, so it is checked before the plan is refused.
  const struct {
    const char* arguments;
    int status;
    const char* err;
  } cases[] = {
      {"chart empty.dat", 1,
       "batchplan: empty.dat: Ошибка! Число продуктов=0 \"Общие сведения\"\n"},
      {"chart empty.dat --days-per-page 0", 2,
       "batchplan: --days-per-page: нужно целое число суток больше 0, а не \"0\"\n"},
      {"chart missing.dat", 1, "batchplan: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProgramRun run = program.Run(c.arguments);
    EXPECT_EQ(run.Status, c.status);
    // Compares only the beginning of the message, which lets the missing file's case leave its
    // wording open.
    EXPECT_EQ(run.Err.rfind(c.err, 0), 0u) << run.Err;
    EXPECT_EQ(program.Entries(), std::set<std::string>{"empty.dat"});
  }
}

// A plan of some 10^14 working days (a mistyped cycle time) and pages up to
// the largest integer: bounded documents at once, and a page count beyond
// reason refused with nothing written.
TEST(ChartCommand, ALongPlanGivesBoundedDocuments) {
  ProgramRunner program;
  PlantData plant;
  ASSERT_EQ(ReadDataFile(plant, BATCHPLAN_SOURCE_DIR "/examples/plant/sample.dat"), std::nullopt);
  plant.Products[1].CycleTime = 1e12;
  plant.DailyFund = 0.01;
  ASSERT_EQ(WriteDataFile(plant, "long.dat"), std::nullopt);
  // With --days-per-page the one page is numbered too.
  for (const auto& [pages, written] :
       {std::pair{"", "long.svg"},
        std::pair{" --days-per-page 9223372036854775807", "long-1.svg"}}) {
    SCOPED_TRACE(pages);
    const ProgramRun run = program.Run(std::string("chart long.dat -o long.svg") + pages);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_LT(fs::file_size(written), 1u << 20);
    fs::remove(written);
  }
  const ProgramRun tooMany = program.Run("chart long.dat --days-per-page 2147483647");
  EXPECT_EQ(tooMany.Status, 1);
  EXPECT_EQ(tooMany.Err,
            "batchplan: long.dat: --days-per-page 2147483647: листов было бы 419096, а пишется не "
            "больше 1000: нужно больше суток на лист\n");
  EXPECT_EQ(program.Run("chart long.dat --days-per-page 9223372036854775808").Status, 2);
  plant.Products[1].CycleTime = 1e30;  // more pages of a day than a count holds
  ASSERT_EQ(WriteDataFile(plant, "longer.dat"), std::nullopt);
  EXPECT_EQ(program.Run("chart longer.dat --days-per-page 1").Err,
            "batchplan: longer.dat: --days-per-page 1: листов было бы не меньше "
            "4611686018427387904, а пишется не больше 1000: нужно больше суток на лист\n");
  EXPECT_EQ(program.Entries(), (std::set<std::string>{"long.dat", "longer.dat"}));
}

}  // namespace
