// schedule and calendar from the command line: the screen's reports byte for
// byte, their UTF-8 form, the running hours written back only when asked,
// and nothing left behind by a plan that fails.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "plant/data_file.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kSamplePlant = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat";
const std::string kSchedule = ProgramRunner::Fixture("schedule/worked_example.rez");
const std::string kCalendarPlant = ProgramRunner::Fixture("app/calendar_sample.dat");
const std::string kCalendar = ProgramRunner::Fixture("calendar/sample.re");

// The file in UTF-8 with LF line ends, by the system's own converter.
std::string Iconv(const std::string& file) {
  TemporaryFolder folder;
  const std::string converted = folder.File("utf8");
  const std::string command = "iconv -f CP866 -t UTF-8 " + ProgramRunner::Quoted(file) +
                              " | tr -d '\\r' >" + ProgramRunner::Quoted(converted);
  EXPECT_EQ(std::system(command.c_str()), 0);
  return ReadBytes(converted);
}

TEST(PlanCommands, WorkedExamplesGiveTheScreensReportsAndTheirUtf8Form) {
  ProgramRunner program;
  fs::copy_file(kSamplePlant, program.Work() / "sample.dat");
  fs::copy_file(kCalendarPlant, program.Work() / "plan.dat");
  const struct {
    std::string Arguments;
    std::string File;  // where the result is; empty for standard output
    std::string Expected;
  } cases[] = {
      {"schedule sample.dat", "sample.rez", ReadBytes(kSchedule)},
      {"calendar plan.dat", "plan.re", ReadBytes(kCalendar)},
      {"schedule sample.dat -o - --format=text", "", ReadBytes(kSchedule)},
      {"calendar plan.dat -o -", "", ReadBytes(kCalendar)},
      {"calendar plan.dat -ojoined.re", "joined.re", ReadBytes(kCalendar)},
      {"schedule sample.dat --format utf8", "sample.rez.txt", Iconv(kSchedule)},
      {"calendar plan.dat --format utf8 -o -", "", Iconv(kCalendar)},
      {"show " + ProgramRunner::Quoted(kSchedule), "", Iconv(kSchedule)},
      {"show sample.dat", "", Iconv(kSamplePlant)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const ProgramRun run = program.Run(c.Arguments);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(c.File.empty() ? run.Out : ReadBytes(c.File), c.Expected);
  }
  // The data file itself is never touched without --update-hours.
  EXPECT_EQ(ReadBytes("sample.dat"), ReadBytes(kSamplePlant));
}

TEST(PlanCommands, UpdateHoursSavesTheAdvancedRunningHours) {
  ProgramRunner program;
  fs::copy_file(kSamplePlant, "sample.dat");
  const ProgramRun run = program.Run("schedule sample.dat --update-hours -o plan.rez");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadBytes("plan.rez"), ReadBytes(kSchedule));
  PlantData plant;
  ASSERT_FALSE(ReadDataFile(plant, "sample.dat"));
  EXPECT_EQ(plant.Apparatus[1].RunHours, 30);
  EXPECT_EQ(plant.Apparatus[2].RunHours, 78);
  EXPECT_EQ(plant.Apparatus[3].RunHours, 99);
  EXPECT_EQ(program.Entries(), (std::set<std::string>{"plan.rez", "sample.dat"}));

  // A data file that can't be replaced keeps its hours; the complete report
  // stays, and the status says that not everything was done.
  const std::string before = ReadBytes("sample.dat");
  fs::permissions("sample.dat", fs::perms::owner_read | fs::perms::group_read);
  const ProgramRun readOnly = program.Run("schedule sample.dat --update-hours -o again.rez");
  EXPECT_EQ(readOnly.Status, 1);
  EXPECT_EQ(readOnly.Err, "batchplan: Ошибка записи файла \"sample.dat\": нет доступа\n");
  EXPECT_EQ(ReadBytes("sample.dat"), before);
  EXPECT_EQ(ReadBytes("again.rez"), program.Run("schedule sample.dat -o -").Out);
}

// Another program writes the data file while the calculation runs (here:
// once the first bytes of the report have been read from the pipe, which
// the rest of the report holds until then): the hours are not written over
// its text, and the status says that not everything was done.
TEST(PlanCommands, UpdateHoursLeavesADataFileChangedMeanwhile) {
  ProgramRunner program;
  PlantData plant;
  ASSERT_FALSE(ReadDataFile(plant, kSamplePlant));
  // A report (1.7 MB) longer than the pipe holds (the program makes it hold
  // 1 MiB) and a block more.
  for (int product = 1; product <= plant.ProductCount; ++product)
    plant.Products[product].OutputVolume *= 3000;
  ASSERT_FALSE(WriteDataFile(plant, "big.dat"));
  ASSERT_FALSE(WriteDataFile(plant, "other.dat"));
  WriteBytes("other.dat", ReadBytes("other.dat") + "\r\n");
  const std::string other = ReadBytes("other.dat");
  TemporaryFolder streams;
  const std::string command =
      ProgramRunner::Quoted(ProgramRunner::Program()) + " schedule big.dat -o - --update-hours 2>" +
      ProgramRunner::Quoted(streams.File("err")) + " </dev/null | { head -c 1 >/dev/null; " +
      "cp other.dat big.dat; cat >/dev/null; }; exit ${PIPESTATUS[0]}";
  const int status = std::system(("bash -c " + ProgramRunner::Quoted(command)).c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_EQ(ReadBytes(streams.File("err")),
            "batchplan: big.dat: файл изменён другой программой после загрузки; наработка не "
            "записана\n");
  EXPECT_EQ(ReadBytes("big.dat"), other);
}

// A daily fund of 0 would stop the repair schedule at its first event, after
// the report has begun: it is refused before, with its line.
TEST(PlanCommands, APlanThatFailsHalfWayLeavesTheOldReportAndNothingElse) {
  ProgramRunner program;
  TemporaryFolder scratch;
  std::string plant = ReadBytes(kSamplePlant);
  plant.replace(plant.find("20.00"), 5, " 0.00");
  WriteBytes("zero.dat", plant);
  WriteBytes("zero.rez", "old report");
  const std::string tmp = "TMPDIR=" + ProgramRunner::Quoted(scratch.File(""));
  for (const char* format : {"text", "csv", "json", "utf8"}) {
    SCOPED_TRACE(format);
    const ProgramRun toFile = program.Run(
        "schedule zero.dat -o zero.rez --update-hours --format " + std::string(format), "", tmp);
    EXPECT_EQ(toFile.Status, 1);
    EXPECT_EQ(toFile.Err, "batchplan: zero.dat:1: Ошибка! Суточный фонд=0 \"Суточный фонд\"\n");
    const ProgramRun toOutput =
        program.Run("schedule zero.dat -o - --format " + std::string(format), "", tmp);
    EXPECT_EQ(toOutput.Status, 1);
    EXPECT_EQ(toOutput.Err, toFile.Err);
    EXPECT_EQ(toOutput.Out, "");
  }
  EXPECT_EQ(ReadBytes("zero.rez"), "old report");
  EXPECT_EQ(ReadBytes("zero.dat"), plant);
  EXPECT_EQ(program.Entries(), (std::set<std::string>{"zero.dat", "zero.rez"}));
  EXPECT_TRUE(scratch.Entries().empty());
}

// The most memory (kB) that the program took for `arguments`, measured in a
// process of its own so that no other run of the test program counts (the
// measure also holds what that process had before it started the program).
// Under the address sanitizer freed memory is not held back for the measure.
long PeakMemoryOf(const ProgramRunner& program, const std::string& arguments) {
  const pid_t child = fork();
  if (child == 0) {
    const int status =
        program
            .Run(arguments, "/dev/null",
                 "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0\"")
            .Status;
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    _exit(status != 0 ? 255 : static_cast<int>(std::min<long>(usage.ru_maxrss / 1024, 254)));
  }
  int status = 0;
  waitpid(child, &status, 0);
  const int megabytes = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
  EXPECT_NE(megabytes, 255) << "the run failed";
  return megabytes * 1024L;
}

// show holds a bounded piece of a line: 64 MB without a line end take
// hardly more memory than a line of one character.
TEST(PlanCommands, ShowHoldsABoundedPieceOfALongLine) {
  ProgramRunner program;
  WriteBytes(program.Work() / "short.txt", "x\n");
  WriteBytes(program.Work() / "long.txt", std::string(64 << 20, 'x'));
  const long shortLine = PeakMemoryOf(program, "show short.txt");
  EXPECT_LT(PeakMemoryOf(program, "show long.txt"), shortLine + 16 * 1024);
}

}  // namespace
