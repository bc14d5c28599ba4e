// Text files meeting what a hostile or careless user puts under a name:
// FIFOs, devices, links, read-only files, hard links, files that grow while
// read, and the temporary files a killed program left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "files/file_names.h"
#include "files/temporary_file.h"
#include "files/text_file.h"
#include "files/unfinished_write.h"
#include "support/file_size_limit.h"
#include "support/temporary_folder.h"
#include "support/unfinished_write.h"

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
// not read is not readable by others either; the backup copy of a
// hard-linked file has the file's own bits; a new file gets the bits of any
// new file.
TEST(SafeReplacement, TheTextBeingWrittenIsReadByNoOneElse) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  const std::string linked = folder.File("linked.dat");
  WriteBytes(name, "old");
  chmod(name.c_str(), 0644);
  WriteBytes(linked, "old");
  chmod(linked.c_str(), 0640);
  fs::create_hard_link(linked, folder.File("other.dat"));
  const mode_t mask = umask(022);
  for (const auto& [target, extension, bits] : {std::tuple{name, ".tmp", 0600u},
                                                {linked, "linked.dat~", 0640u},
                                                {folder.File("new.dat"), ".tmp", 0644u}}) {
    SCOPED_TRACE(target);
    TextFileWriter file(target, kSafely);
    file.Write("new");
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder.File(""))) {
      const std::string entryName = entry.path().filename().string();
      if (entryName.ends_with(extension)) {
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
  EXPECT_EQ(folder.Entries(),
            (std::set<std::string>{"plan.dat", "linked.dat", "other.dat", "new.dat"}));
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

TEST(FollowingLinks, InAFolderOthersMayWriteOnlyTheUsersOrTheFolderOwnersLinks) {
  constexpr uid_t kUser = 1000, kOwner = 1001, kOther = 1002;
  const struct {
    mode_t folderBits;
    uid_t linkOwner;
    bool followed;
  } cases[] = {
      {0755, kOther, true},   {0700, kOther, true}, {0775, kOther, false}, {0757, kOther, false},
      {01777, kOther, false}, {01777, kUser, true}, {0770, kOwner, true},
  };
  for (const auto& c : cases) {
    struct stat folder {};
    folder.st_mode = S_IFDIR | c.folderBits;
    folder.st_uid = kOwner;
    struct stat link {};
    link.st_mode = S_IFLNK | 0777;
    link.st_uid = c.linkOwner;
    EXPECT_EQ(MayFollowLink(folder, link, kUser), c.followed)
        << std::oct << c.folderBits << " " << std::dec << c.linkOwner;
  }
}

// A folder that everyone may write, with the victim's file outside it.
class SharedFolder : public testing::Test {
 protected:
  SharedFolder() {
    fs::create_directory(folder_.File("shared"));
    fs::permissions(folder_.File("shared"), fs::perms(0777));
    fs::create_directory(folder_.File("own"));
    WriteBytes(Victim(), "victim");
  }
  std::string Shared(const std::string& name) const { return folder_.File("shared/" + name); }
  std::string Victim() const { return folder_.File("own/victim"); }
  TemporaryFolder folder_;
};

TEST_F(SharedFolder, TheUsersOwnLinksAreFollowed) {
  fs::create_symlink(Victim(), Shared("plan.rez"));
  EXPECT_EQ(Save(Shared("plan.rez"), "report"), 0);
  EXPECT_EQ(ReadBytes(Victim()), "report");
  EXPECT_TRUE(fs::is_symlink(Shared("plan.rez")));
}

TEST_F(SharedFolder, AnotherUsersLinkIsRefusedWhereverItIsOnThePath) {
  if (geteuid() != 0) GTEST_SKIP() << "a link of another user needs the superuser to make";
  fs::create_symlink(Victim(), Shared("plan.rez"));
  fs::create_symlink(folder_.File("own"), Shared("sub"));
  for (const char* link : {"plan.rez", "sub"})
    ASSERT_EQ(lchown(Shared(link).c_str(), 4321, 4321), 0);
  for (const std::string& name : {Shared("plan.rez"), Shared("sub/victim")}) {
    EXPECT_EQ(Save(name, "report"), kIoAccessDenied) << name;
    EXPECT_EQ(RestoreUnfinishedWrite(name).Found, UnfinishedWrite::None);
  }
  EXPECT_EQ(ReadBytes(Victim()), "victim");
  EXPECT_TRUE(fs::is_symlink(Shared("plan.rez")));
  EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"shared", "own"}));

  // The folder's owner's links are followed, and so is any link in a folder
  // that only its owner may write.
  ASSERT_EQ(chown(Shared("").c_str(), 4321, 4321), 0);
  EXPECT_EQ(Save(Shared("plan.rez"), "owner's"), 0);
  EXPECT_EQ(ReadBytes(Victim()), "owner's");
  ASSERT_EQ(chown(Shared("").c_str(), 0, 0), 0);
  fs::permissions(Shared(""), fs::perms(0755));
  EXPECT_EQ(Save(Shared("sub/victim"), "private folder"), 0);
  EXPECT_EQ(ReadBytes(Victim()), "private folder");
}

// The old text of a hard-linked file whose write did not end is kept in the
// visible "<name>~" and comes back at the next load, or at the next write
// before that makes a backup of its own, never while the write goes on.
TEST(InPlaceWrite, AnUnfinishedWriteIsPutBackAtTheNextLoadOrWrite) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  WriteBytes(name, "old text");
  fs::create_hard_link(name, folder.File("other.dat"));
  const ino_t inode = StatusOf(name).st_ino;

  int release = -1;
  WriteHalfWay(name, &release);
  EXPECT_EQ(RestoreUnfinishedWrite(name).Found, UnfinishedWrite::None);
  EXPECT_EQ(ReadBytes(name + "~"), "old text");
  close(release);
  wait(nullptr);
  EXPECT_NE(ReadBytes(name), "old text");

  WriteHalfWay(folder.File("other.dat"));  // the next write puts the old text back first
  EXPECT_FALSE(fs::exists(name + "~"));
  EXPECT_EQ(ReadBytes(folder.File("other.dat~")), "old text");
  const UnfinishedWriteCheck check = RestoreUnfinishedWrite(name);
  EXPECT_EQ(check.Found, UnfinishedWrite::Restored);
  EXPECT_EQ(check.Backup, folder.File("other.dat~"));
  EXPECT_EQ(ReadBytes(name), "old text");
  EXPECT_EQ(StatusOf(name).st_ino, inode);
  EXPECT_EQ(StatusOf(name).st_nlink, 2u);
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"plan.dat", "other.dat"}));
  EXPECT_EQ(RestoreUnfinishedWrite(name).Found, UnfinishedWrite::None);

  WriteHalfWay(name);
  EXPECT_EQ(Save(name, "new text"), 0);
  EXPECT_EQ(ReadBytes(folder.File("other.dat")), "new text");
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"plan.dat", "other.dat"}));
}

// When the old text cannot be written back at once (the disk is still
// full), its backup stays, and this same process puts it back at the next
// load of the file.
TEST(InPlaceWrite, AnOldTextNotWrittenBackAtOnceComesBackAtTheNextLoad) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  WriteBytes(name, "old text");
  fs::create_hard_link(name, folder.File("other.dat"));
  {
    TextFileWriter file(name, kSafely);
    FileSizeLimit limit(4);
    file.Write(std::string(2 << 20, 'x'));
    EXPECT_FALSE(file.Close());
  }
  EXPECT_EQ(ReadBytes(name + "~"), "old text");
  EXPECT_EQ(RestoreUnfinishedWrite(name).Found, UnfinishedWrite::Restored);
  EXPECT_EQ(ReadBytes(folder.File("other.dat")), "old text");
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"plan.dat", "other.dat"}));
}

// A note of an unfinished write and its backup that another user made (or
// planted) do not lead their text into the file.
TEST(InPlaceWrite, OnlyTheUsersOrTheFileOwnersBackupIsPutBack) {
  if (geteuid() != 0) GTEST_SKIP() << "a file of another user needs the superuser to make";
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  WriteBytes(name, "old text");
  fs::create_hard_link(name, folder.File("other.dat"));
  WriteHalfWay(name);
  const std::string broken = ReadBytes(name);
  for (const std::string& entry : folder.Entries()) {
    if (entry.ends_with(".writing") || entry.ends_with("~")) {
      ASSERT_EQ(lchown(folder.File(entry).c_str(), 4321, 4321), 0) << entry;
    }
  }
  EXPECT_EQ(RestoreUnfinishedWrite(name).Found, UnfinishedWrite::None);
  EXPECT_EQ(ReadBytes(name), broken);
  ASSERT_EQ(chown(name.c_str(), 4321, 4321), 0);  // now the file owner's own
  EXPECT_EQ(RestoreUnfinishedWrite(name).Found, UnfinishedWrite::Restored);
  EXPECT_EQ(ReadBytes(name), "old text");
}

// A temporary file made by a child process, which has ended when the
// function returns or, with `release`, waits until that descriptor is closed.
std::string TemporaryFileOfAChild(const TemporaryFolder& folder, int* release = nullptr) {
  int names[2], wait[2];
  EXPECT_EQ(pipe(names), 0);
  EXPECT_EQ(pipe(wait), 0);
  const pid_t child = fork();
  if (child == 0) {
    const int at = open(folder.File("").c_str(), O_RDONLY | O_DIRECTORY);
    std::string name;
    if (CreateTemporaryFile(at, ".tmp", false, name) < 0) _exit(1);
    (void)!write(names[1], name.data(), name.size());
    close(names[1]);
    close(wait[1]);
    char byte;
    if (release != nullptr) (void)!read(wait[0], &byte, 1);
    _exit(0);
  }
  close(names[1]);
  close(wait[0]);
  char name[256] = {};
  EXPECT_GT(read(names[0], name, sizeof name - 1), 0);
  close(names[0]);
  if (release != nullptr) {
    *release = wait[1];
  } else {
    close(wait[1]);
    waitpid(child, nullptr, 0);
  }
  return name;
}

// The same name as made on another host, boot or process-id namespace.
std::string OnAnotherMachine(std::string name) {
  const std::size_t machine = name.find('-', std::string(".batchplan-").size()) + 1;
  for (std::size_t k = machine; k < machine + 16; ++k) name[k] = name[k] == '0' ? '1' : '0';
  return name;
}

void MakeOld(const std::string& name) {
  fs::last_write_time(name, fs::file_time_type::clock::now() - std::chrono::hours(24 * 8));
}

// A file of a process of this machine goes once the process has ended; one
// of a process the machine cannot see (another host sharing the folder, or
// another namespace) only after a week without a change, and so does one
// of the older names that carry no machine.
TEST(SafeReplacement, RemovesOnlyTheTemporaryFilesNoLongerInUse) {
  TemporaryFolder folder;
  int release = -1;
  const std::string running = TemporaryFileOfAChild(folder, &release);
  const std::string ended = TemporaryFileOfAChild(folder);
  const std::string dead = ended.substr(11, ended.find('-', 11) - 11);
  const std::string foreign = OnAnotherMachine(ended);
  std::string own;
  const int at = open(folder.File("").c_str(), O_RDONLY | O_DIRECTORY);
  close(CreateTemporaryFile(at, ".tmp", false, own));
  close(at);
  const std::string note = own.substr(0, own.size() - 4) + ".writing";
  WriteBytes(folder.File(note), "x");

  const std::set<std::string> kept = {
      "plan.dat",
      own,
      running,
      note,     // leads to a backup
      foreign,  // recent
      ".batchplan-" + dead + "-1.tmp",
      ".batchplan-" + dead + "-x.tmp",  // not the pattern
      ".batchplan-" + dead + "-1.tmp~",
      "batchplan-" + dead + "-1.tmp",
  };
  for (const std::string& entry : kept)
    if (!fs::exists(folder.File(entry))) WriteBytes(folder.File(entry), "x");
  const std::string oldForeign = OnAnotherMachine(running);
  for (const std::string& stale : {oldForeign, ".batchplan-" + dead + "-22.tmp"}) {
    WriteBytes(folder.File(stale), "stale");
    MakeOld(folder.File(stale));
  }
  MakeOld(folder.File(".batchplan-" + dead + "-x.tmp"));

  EXPECT_EQ(Save(folder.File("plan.dat"), "new"), 0);
  EXPECT_EQ(folder.Entries(), kept);
  close(release);
  wait(nullptr);
}

}  // namespace
