// The planner's working folder that tools/run starts the program in: made
// from the examples on the first run, with a word to the user, and never
// overwritten afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

const std::string kSourceDir = BATCHPLAN_SOURCE_DIR;

// tools/work-folder on `work`, its standard error in "said"; the status.
int MakeWorkFolder(const fs::path& work) {
  const std::string command =
      "'" + kSourceDir + "/tools/work-folder' '" + work.string() + "' 2>said";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WorkFolder, MadeOnceFromTheExamplesAndNeverOverwritten) {
  ScratchFolder folder;
  const fs::path work = folder.Path() / "plans of mine";
  const fs::path examples = fs::path(kSourceDir) / "examples/plant";

  ASSERT_EQ(MakeWorkFolder(work), 0);
  EXPECT_NE(ReadBytes("said").find("рабочая папка " + work.string() + " создана"),
            std::string::npos)
      << ReadBytes("said");
  for (const char* name : {"read.me", "sample.dat", "edit.com"}) {
    EXPECT_EQ(ReadBytes(work / name), ReadBytes(examples / name)) << name;
  }
  EXPECT_EQ(fs::status(work / "edit.com").permissions(),
            fs::status(examples / "edit.com").permissions());

  // The planner's own files and changes stay; a deleted example comes back;
  // nothing is said.
  WriteBytes(work / "sample.dat", "my plant");
  WriteBytes(work / "mine.rez", "my report");
  fs::remove(work / "read.me");
  ASSERT_EQ(MakeWorkFolder(work), 0);
  EXPECT_EQ(ReadBytes("said"), "");
  EXPECT_EQ(ReadBytes(work / "sample.dat"), "my plant");
  EXPECT_EQ(ReadBytes(work / "mine.rez"), "my report");
  EXPECT_EQ(ReadBytes(work / "read.me"), ReadBytes(examples / "read.me"));
}

}  // namespace
