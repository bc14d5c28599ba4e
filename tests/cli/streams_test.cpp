// The command line's inputs and outputs: a stream named as the input (a
// pipe on "-", /dev/stdin, a FIFO) is read once, within a bound; a plan
// goes to standard output as it is made and to a file only once complete,
// with no scratch file anywhere; an end signal half way leaves the old file
// and nothing beside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "largest_plant.h"
#include "plant/data_file.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kSamplePlant = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat";
const std::string kSchedule = ProgramRunner::Fixture("schedule/worked_example.rez");

TEST(Streams, AStreamNamedAsTheInputIsReadOnce) {
  ProgramRunner program;
  fs::copy_file(kSamplePlant, "sample.dat");
  ASSERT_EQ(program.Run("plant sample.dat --to-json -o sample.json").Status, 0);
  ::mkfifo("fifo", 0600);
  const std::string report = ReadBytes(kSchedule);
  const struct {
    std::string Arguments;
    std::string Before;  // a pipe into the program
    std::string File;    // where the result is; empty for standard output
    std::string Expected;
  } cases[] = {
      {"check -", "cat sample.dat |", "", ""},
      {"check /dev/stdin", "cat sample.dat |", "", ""},
      // From a stream, the result goes to standard output unless -o names a file.
      {"schedule -", "cat sample.dat |", "", report},
      {"schedule - -o plan.rez", "cat sample.dat |", "plan.rez", report},
      {"schedule fifo -o fifo.rez", "(cat sample.dat >fifo &);", "fifo.rez", report},
      {"plant - --to-dat -o copy.dat", "cat sample.json |", "copy.dat", ReadBytes(kSamplePlant)},
      {"plant - --to-dat -o -", "cat sample.json |", "", ReadBytes(kSamplePlant)},
      {"plant - --to-json", "cat sample.dat |", "", ReadBytes("sample.json")},
      {"show -", "printf 'a\\r\\nb' |", "", "a\nb\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Before + " " + c.Arguments);
    const ProgramRun run = program.Run(c.Arguments, "", c.Before, "");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(c.File.empty() ? run.Out : ReadBytes(c.File), c.Expected);
  }
}

TEST(Streams, AStreamBeyondTheBoundOrWithNowhereToSaveIsRefused) {
  ProgramRunner program;
  const ProgramRun tooLong = program.Run("check -", "", "head -c 70000000 /dev/zero |", "");
  EXPECT_EQ(tooLong.Status, 1);
  EXPECT_EQ(tooLong.Err,
            "batchplan: стандартный ввод: длиннее 64 МиБ: столько не занимают ни файл данных, ни "
            "документ JSON\n");
  const ProgramRun update =
      program.Run("schedule - --update-hours", "", "", ProgramRunner::Quoted(kSamplePlant));
  EXPECT_EQ(update.Status, 2);
  EXPECT_EQ(update.Out, "");
}

// Nothing is made in the temporary folder: a plan runs with none, and
// leaves nothing but its files (csv: the running hours beside the plan).
// The spreadsheet, which its library writes by name, is made beside its
// target first, or in the temporary folder for standard output.
TEST(Streams, NoScratchFileIsMade) {
  ProgramRunner program;
  fs::copy_file(kSamplePlant, "sample.dat");
  for (const char* format : {"text", "utf8", "csv", "json", "xlsx"}) {
    SCOPED_TRACE(format);
    const std::string formatOption = std::string(" --format ") + format;
    const ProgramRun toFile =
        program.Run("schedule sample.dat -o plan" + formatOption, "", "TMPDIR=/nonexistent");
    EXPECT_EQ(toFile.Status, 0) << toFile.Err;
    const ProgramRun toOutput =
        program.Run("schedule sample.dat -o -" + formatOption, "", "TMPDIR=/nonexistent");
    if (std::string_view(format) == "xlsx") {
      // The workbook for standard output is made in $TMPDIR first, and the
      // message names that folder.
      EXPECT_EQ(toOutput.Status, 1);
      EXPECT_EQ(toOutput.Err,
                "batchplan: Ошибка записи файла \"/nonexistent/\": нет такого файла или папки\n");
      EXPECT_EQ(toOutput.Out, "");
      continue;
    }
    EXPECT_EQ(toOutput.Status, 0) << toOutput.Err;
    EXPECT_EQ(toOutput.Out, ReadBytes("plan"));
  }
  EXPECT_EQ(program.Entries(), (std::set<std::string>{"plan", "plan.hours", "sample.dat"}));
}

// The program started without a shell, its pid kept.
pid_t Start(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  return pid;
}

TEST(Streams, AnEndSignalHalfWayLeavesTheOldFileAndNothingBesideIt) {
  ProgramRunner program;
  ASSERT_FALSE(WriteDataFile(LargestPlant(true), "big.dat"));
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    WriteBytes("big.rez", "old report");
    const pid_t pid = Start({ProgramRunner::Program(), "schedule", "big.dat", "-o", "big.rez"});
    // Until the report is being made aside.
    for (int i = 0; i < 200 && program.Entries().size() < 3; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(program.Entries().size(), 3U);
    ::kill(pid, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(ReadBytes("big.rez"), "old report");
    EXPECT_EQ(program.Entries(), (std::set<std::string>{"big.dat", "big.rez"}));
  }
}

}  // namespace
