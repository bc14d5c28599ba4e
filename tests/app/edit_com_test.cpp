// The shipped editor stand-in "edit.com": the user's editor gets the code
// page 866 file as UTF-8 with LF, and the file comes back as code page 866
// with CR LF, or stays as it was when that cannot be done.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "support/scratch_folder.h"
#include "text/cp866.h"

namespace fs = std::filesystem;

namespace {

const std::string kEditCom = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/edit.com";

struct Edited {
  int Status;
  std::string Message;  // what edit.com said on standard error
};

// Runs edit.com on `file` with a stand-in editor, the shell text `editor`
// acting on the text file "$1". edit.com speaks in the locale's code set
// (in the C locale it transliterates), so it runs in a UTF-8 locale, one that
// every Debian system has, whatever the caller's own is.
Edited EditWith(const std::string& editor, const std::string& file) {
  WriteBytes("editor", "#!/bin/sh\n" + editor + "\n");
  fs::permissions("editor", fs::perms::owner_all);
  const int status = std::system(
      ("LC_ALL=C.UTF-8 VISUAL=./editor '" + kEditCom + "' '" + file + "' </dev/null 2>message")
          .c_str());
  return {WEXITSTATUS(status), ReadBytes("message")};
}

TEST(EditCom, EditsAsUtf8AndWritesBackCodePage866WithCrLf) {
  ScratchFolder folder;
  const std::string original = Cp866("  1  0  24.00 \r\nР1\r\n");
  const struct {
    const char* how;
    std::string file;
    std::string editor;
    std::string after;
    int status;
    std::string said;  // part of the message; none when it succeeds
  } cases[] = {
      {"a line added", "a.dat", "printf 'Ф2 x\\n' >> \"$1\"", original + Cp866("Ф2 x\r\n"), 0, ""},
      {"the last line without its end", "b.dat", "printf 'end' >> \"$1\"", original + "end\r\n", 0,
       ""},
      {"a name that looks like an option", "-c.dat", "printf 'z\\n' >> \"$1\"", original + "z\r\n",
       0, ""},
      {"a character without a code page 866 form", "d.dat", "printf '\\342\\202\\254\\n' >> \"$1\"",
       original, 1,
       "в строке 3 есть знаки, которых нет в кодовой странице 866; файл d.dat не изменён"},
      {"the editor fails", "e.dat", "printf 'lost\\n' >> \"$1\"; exit 3", original, 1,
       "редактор завершился с ошибкой; файл e.dat не изменён"},
      {"nothing changed", "f.dat", "true", original, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    WriteBytes(c.file, original);
    // The editor sees UTF-8 text with LF line ends.
    WriteBytes("seen", "");
    EditWith("cp \"$1\" seen; " + c.editor, c.file);
    EXPECT_EQ(ReadBytes("seen"), Cp866ToUtf8(Cp866("  1  0  24.00 \nР1\n")));
    WriteBytes(c.file, original);
    const Edited edited = EditWith(c.editor, c.file);
    EXPECT_EQ(edited.Status, c.status) << edited.Message;
    EXPECT_EQ(ReadBytes(c.file), c.after);
    if (c.said.empty()) {
      EXPECT_EQ(edited.Message, "");
    } else {
      EXPECT_NE(edited.Message.find(c.said), std::string::npos) << edited.Message;
    }
  }
  // The text that could not be converted is kept beside the file.
  EXPECT_EQ(ReadBytes("d.dat.utf8"), Cp866ToUtf8(Cp866("  1  0  24.00 \nР1\n")) + "\u20ac\n");
}

struct stat StatusOf(const std::string& name) {
  struct stat status {};
  EXPECT_EQ(stat(name.c_str(), &status), 0) << name;
  return status;
}

constexpr const char* kAppend = "printf 'new\\n' >> \"$1\"";

// The file comes back as a save writes it: a link stays a link and its
// target gets the text, a hard-linked file stays one file, the bits stay;
// a read-only file is refused; the kept text gets the data file's bits.
TEST(EditCom, WritesBackAsTheProgramSaves) {
  ScratchFolder folder;
  const std::string original = "text\r\n";
  fs::create_directory("sub");
  WriteBytes("sub/real.dat", original);
  fs::create_symlink("sub/real.dat", "link.dat");
  WriteBytes("a.dat", original);
  fs::create_hard_link("a.dat", "b.dat");
  WriteBytes("private.dat", original);
  fs::permissions("private.dat", fs::perms(0640));
  const ino_t inode = StatusOf("a.dat").st_ino;

  EXPECT_EQ(EditWith(kAppend, "link.dat").Status, 0);
  EXPECT_TRUE(fs::is_symlink("link.dat"));
  EXPECT_EQ(ReadBytes("sub/real.dat"), original + "new\r\n");
  EXPECT_EQ(EditWith(kAppend, "a.dat").Status, 0);
  EXPECT_EQ(ReadBytes("b.dat"), original + "new\r\n");
  EXPECT_EQ(StatusOf("a.dat").st_ino, inode);
  EXPECT_EQ(EditWith(kAppend, "private.dat").Status, 0);
  EXPECT_EQ(StatusOf("private.dat").st_mode & 07777, 0640u);
  EXPECT_EQ(EditWith("printf '\\342\\202\\254\\n' >> \"$1\"", "private.dat").Status, 1);
  EXPECT_EQ(StatusOf("private.dat.utf8").st_mode & 07777, 0640u);

  WriteBytes("read-only.dat", original);
  fs::permissions("read-only.dat", fs::perms(0444));
  const Edited refused = EditWith(kAppend, "read-only.dat");
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Message.find("не удалось записать файл read-only.dat; он не изменён"),
            std::string::npos)
      << refused.Message;
  EXPECT_EQ(ReadBytes("read-only.dat"), original);
  std::set<std::string> entries;
  for (const auto& entry : fs::directory_iterator(".")) entries.insert(entry.path().filename());
  EXPECT_EQ(entries,
            (std::set<std::string>{"sub", "link.dat", "a.dat", "b.dat", "private.dat",
                                   "private.dat.utf8", "read-only.dat", "editor", "message"}));
}

// In a folder that everyone may write, a link that another user planted is
// not followed, wherever it is on the path, neither for the file nor for
// the kept text; the owner of a file that the superuser edits stays.
TEST(EditCom, FollowsNoLinkOfAnotherUserInASharedFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "a link or a file of another user needs the superuser";
  ScratchFolder folder;
  const std::string original = "text\r\n";
  fs::create_directory("shared");
  fs::permissions("shared", fs::perms(0777));
  WriteBytes("victim", "victim");
  fs::create_symlink(fs::absolute("victim"), "shared/plan.rez");
  fs::create_symlink(fs::absolute("victim"), "shared/plan.dat.utf8");
  WriteBytes("shared/plan.dat", original);
  for (const char* link : {"shared/plan.rez", "shared/plan.dat.utf8"})
    ASSERT_EQ(lchown(link, 4321, 4321), 0);
  ASSERT_EQ(chown("shared/plan.dat", 4321, 4321), 0);

  fs::create_directory("own");
  WriteBytes("own/victim", "victim");
  fs::create_symlink(fs::absolute("own"), "shared/sub");
  ASSERT_EQ(lchown("shared/sub", 4321, 4321), 0);
  for (const char* name : {"shared/plan.rez", "shared/sub/victim"}) {
    const Edited planted = EditWith(kAppend, name);
    EXPECT_EQ(planted.Status, 1);
    EXPECT_NE(planted.Message.find("не удалось записать файл " + std::string(name)),
              std::string::npos)
        << planted.Message;
  }
  EXPECT_EQ(ReadBytes("own/victim"), "victim");
  const Edited kept = EditWith("printf '\\342\\202\\254\\n' >> \"$1\"", "shared/plan.dat");
  EXPECT_NE(kept.Message.find("правленый текст не сохранён"), std::string::npos) << kept.Message;
  EXPECT_EQ(ReadBytes("victim"), "victim");
  EXPECT_TRUE(fs::is_symlink("shared/plan.rez"));

  EXPECT_EQ(EditWith(kAppend, "shared/plan.dat").Status, 0);
  EXPECT_EQ(ReadBytes("shared/plan.dat"), original + "new\r\n");
  EXPECT_EQ(StatusOf("shared/plan.dat").st_uid, 4321u);
}

// An end signal to the editor's process group ends edit.com by its status
// and leaves none of its copies behind.
TEST(EditCom, AnEndSignalLeavesNoCopyBehind) {
  ScratchFolder folder;
  WriteBytes("plan.dat", "text\r\n");
  WriteBytes("editor", "#!/bin/sh\nsleep 10\n");
  fs::permissions("editor", fs::perms::owner_all);
  fs::create_directory("tmp");
  for (const char* signal : {"HUP", "TERM"}) {
    SCOPED_TRACE(signal);
    const std::string script = "TMPDIR=$PWD/tmp VISUAL=./editor setsid '" + kEditCom +
                               "' plan.dat </dev/null 2>/dev/null & sleep 0.5; kill -" + signal +
                               " -$!; wait $!; echo $? >status";
    std::system(script.c_str());
    EXPECT_EQ(ReadBytes("status"), std::string(signal) == "HUP" ? "129\n" : "143\n");
    EXPECT_TRUE(fs::is_empty("tmp"));
    EXPECT_EQ(ReadBytes("plan.dat"), "text\r\n");
  }
}

}  // namespace
