// Text files meeting what a hostile or careless user puts under a name:
// FIFOs, devices, links, read-only files, hard links, files that grow while
// read, and the temporary files a killed program left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "files/text_file.h"
#include "support/file_size_limit.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kSafely = TextFileWriter::Mode::ReplaceSafely;

// Writes `text` under `name`; the pending error afterwards (0 on success).
int Save(const std::string& name, const std::string& text, TextFileWriter::Mode mode = kSafely) {
  TextFileWriter file(name, mode);
  file.Write(text);
  file.Close();
  return file.PendingIoError();
}

struct stat StatusOf(const std::string& name) {
  struct stat status {};
  EXPECT_EQ(stat(name.c_str(), &status), 0) << name;
  return status;
}

// A folder with a FIFO, a sub-folder and links to them and to devices.
class SpecialFiles : public testing::Test {
 protected:
  SpecialFiles() {
    mkfifo(folder_.File("fifo").c_str(), 0666);
    fs::create_directory(folder_.File("folder"));
    fs::create_symlink(folder_.File("fifo"), folder_.File("to_fifo"));
    fs::create_symlink("/dev/zero", folder_.File("to_zero"));
    fs::create_symlink("/dev/null", folder_.File("to_null"));
  }
  std::vector<std::string> Names() const {
    return {folder_.File("fifo"), folder_.File("to_fifo"), folder_.File("folder"),
            "/dev/zero",          folder_.File("to_zero"), folder_.File("to_null")};
  }
  TemporaryFolder folder_;
};

TEST_F(SpecialFiles, AreNotReadAndDoNotBlock) {
  for (const std::string& name : Names()) {
    TextFileReader file(name);
    EXPECT_FALSE(file.IsOpen()) << name;
    EXPECT_TRUE(file.AtEnd()) << name;
    EXPECT_EQ(file.TakeIoError(), kIoAccessDenied) << name;
  }
}

TEST_F(SpecialFiles, AreNotWrittenOrReplaced) {
  const std::set<std::string> entries = folder_.Entries();
  for (const auto mode : {TextFileWriter::Mode::Replace, kSafely}) {
    for (const std::string& name : Names())
      EXPECT_EQ(Save(name, "text", mode), kIoAccessDenied) << name;
    EXPECT_EQ(Save("/dev/null", "text", mode), kIoAccessDenied);
  }
  EXPECT_EQ(folder_.Entries(), entries);
  EXPECT_TRUE(S_ISFIFO(StatusOf(folder_.File("fifo")).st_mode));
  EXPECT_TRUE(S_ISCHR(StatusOf("/dev/null").st_mode));
}

TEST(TextFileReader, ReadsOnlyWhatTheFileHeldAtTheOpening) {
  TemporaryFolder folder;
  const std::string name = folder.File("growing");
  WriteBytes(name, "a\r\n");
  TextFileReader file(name);
  WriteBytes(name, "a\r\nb\r\nc\r\n");  // the same file, grown
  EXPECT_EQ(file.ReadLine(10), "a");
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.PendingIoError(), 0);
}

TEST(SafeReplacement, FollowsLinksAndReplacesTheirTarget) {
  TemporaryFolder folder;
  fs::create_directory(folder.File("sub"));
  WriteBytes(folder.File("sub/real.dat"), "old");
  fs::create_symlink("sub/real.dat", folder.File("plan.dat"));  // relative
  fs::create_symlink(folder.File("plan.dat"), folder.File("chain.dat"));
  fs::create_symlink("sub/new.dat", folder.File("dangling.dat"));

  EXPECT_EQ(Save(folder.File("chain.dat"), "new"), 0);
  EXPECT_EQ(Save(folder.File("dangling.dat"), "created"), 0);
  EXPECT_EQ(ReadBytes(folder.File("sub/real.dat")), "new");
  EXPECT_EQ(ReadBytes(folder.File("sub/new.dat")), "created");
  for (const char* link : {"plan.dat", "chain.dat", "dangling.dat"})
    EXPECT_TRUE(fs::is_symlink(folder.File(link))) << link;
  EXPECT_EQ(folder.Entries(),
            (std::set<std::string>{"sub", "plan.dat", "chain.dat", "dangling.dat"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.File("sub")), fs::directory_iterator()), 2);
}

// Refused also to the superuser, whom the system would let write them.
TEST(SafeReplacement, RefusesFilesWhoseBitsAllowNoWriting) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  for (const mode_t mode : {mode_t{0444}, mode_t{0555}, mode_t{0000}}) {
    WriteBytes(name, "old");
    chmod(name.c_str(), mode);
    EXPECT_EQ(Save(name, "new"), kIoAccessDenied) << mode;
    chmod(name.c_str(), 0644);
    EXPECT_EQ(ReadBytes(name), "old");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"plan.dat"});
  }
}

TEST(SafeReplacement, KeepsOwnerGroupAndPermissionBits) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs the superuser";
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  WriteBytes(name, "old");
  ASSERT_EQ(chown(name.c_str(), 4321, 4322), 0);
  chmod(name.c_str(), 0604);
  EXPECT_EQ(Save(name, "new"), 0);
  const struct stat status = StatusOf(name);
  EXPECT_EQ(status.st_uid, 4321u);
  EXPECT_EQ(status.st_gid, 4322u);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
  EXPECT_EQ(ReadBytes(name), "new");
}

// Until it takes the file's place, the new text of a file that others may
// not read is not readable by others either, nor is the backup copy of a
// hard-linked file; a new file gets the bits of any new file.
TEST(SafeReplacement, TheTextBeingWrittenIsTheOwnersAlone) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  const std::string linked = folder.File("linked.dat");
  WriteBytes(name, "old");
  chmod(name.c_str(), 0644);
  WriteBytes(linked, "old");
  fs::create_hard_link(linked, folder.File("other.dat"));
  const mode_t mask = umask(022);
  for (const auto& [target, extension, bits] : {std::tuple{name, ".tmp", 0600u},
                                                {linked, ".bak", 0600u},
                                                {folder.File("new.dat"), ".tmp", 0644u}}) {
    SCOPED_TRACE(target);
    TextFileWriter file(target, kSafely);
    file.Write("new");
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder.File(""))) {
      const std::string entryName = entry.path().filename().string();
      if (entryName.starts_with(".batchplan-") && entryName.ends_with(extension)) {
        found.push_back(entryName);
        EXPECT_EQ(StatusOf(entry.path().string()).st_mode & 07777, bits);
      }
    }
    EXPECT_EQ(found.size(), 1u);
    EXPECT_TRUE(file.Close());
  }
  umask(mask);
  EXPECT_EQ(StatusOf(name).st_mode & 07777, 0644u);
  EXPECT_EQ(StatusOf(folder.File("new.dat")).st_mode & 07777, 0644u);
}

// The file stays the one file of both names, with the new text or, after a
// failure, the old one; the backup copy is gone either way.
TEST(SafeReplacement, HardLinkedFileIsWrittenInPlace) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  const std::string other = folder.File("other.dat");
  WriteBytes(name, "old text");
  fs::create_hard_link(name, other);
  const ino_t inode = StatusOf(name).st_ino;

  EXPECT_EQ(Save(name, "new text"), 0);
  EXPECT_EQ(ReadBytes(other), "new text");

  {
    TextFileWriter file(other, kSafely);
    {
      FileSizeLimit limit(4);
      file.Write(std::string(2 << 20, 'x'));  // past the buffer: written at once, and failing
    }
    EXPECT_FALSE(file.Close());
  }
  EXPECT_EQ(ReadBytes(name), "new text");
  {
    TextFileWriter unfinished(name, kSafely);
    unfinished.Write(std::string(2 << 20, 'y'));
  }
  EXPECT_EQ(ReadBytes(other), "new text");
  EXPECT_EQ(StatusOf(other).st_ino, inode);
  EXPECT_EQ(StatusOf(name).st_nlink, 2u);
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"plan.dat", "other.dat"}));
}

TEST(SafeReplacement, RemovesTheTemporaryFilesOfEndedProcessesOnly) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended);
  const std::string self = std::to_string(getpid());
  const std::string parent = std::to_string(getppid());

  TemporaryFolder folder;
  const std::set<std::string> kept = {
      "plan.dat",
      ".batchplan-" + self + "-999.tmp",  // this process's own
      ".batchplan-" + parent + "-1.tmp",  // a running process's
      ".batchplan-" + dead + "-1.bak",    // a backup may hold the only old text
      ".batchplan-" + dead + "-x.tmp",    // not the pattern
      ".batchplan-" + dead + "-1.tmp~",
      "batchplan-" + dead + "-1.tmp",
  };
  for (const std::string& entry : kept) WriteBytes(folder.File(entry), "x");
  WriteBytes(folder.File(".batchplan-" + dead + "-1.tmp"), "stale");
  WriteBytes(folder.File(".batchplan-" + dead + "-22.tmp"), "stale");

  EXPECT_EQ(Save(folder.File("plan.dat"), "new"), 0);
  EXPECT_EQ(folder.Entries(), kept);
}

}  // namespace
