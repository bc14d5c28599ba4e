// The file-system side of the requests: the exists test, finding the help
// and editor files, and starting a program without a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "system/file_exists.h"
#include "system/folder_listing.h"
#include "system/program_file.h"
#include "system/program_start.h"
#include "text/cp866.h"

namespace fs = std::filesystem;

namespace {

void WriteScript(const fs::path& path, const std::string& body) {
  WriteBytes(path, "#!/bin/sh\n" + body);
  fs::permissions(path, fs::perms::owner_all);
}

TEST(FileExists, AnyEntryCountsAndAnyFailureIsNotFound) {
  ScratchFolder folder;
  WriteBytes("x.dat", "");
  fs::create_directory("folder.rez");
  WriteBytes(Cp866ToUtf8(Cp866("отчет.re")), "");
  fs::create_symlink("nowhere", "dangling.dat");

  const struct {
    std::string name;
    bool exists;
  } cases[] = {
      {"x.dat", true},
      {"folder.rez", true},       // a folder passes the test
      {Cp866("отчет.re"), true},  // found under its UTF-8 form
      {"x.dat.dat", false},
      {".dat", false},
      {"", false},
      {"missing/x.dat", false},  // no such folder
      {"x.dat/x.dat", false},    // a file used as a folder
      {"dangling.dat", false},   // the link names nothing
      {std::string("x.d\0at", 6), false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(c.name), c.exists) << c.name;
}

TEST(ProgramFile, CurrentFolderFirstThenInstalledCopy) {
  ScratchFolder folder;
  fs::create_directory("installed");
  const std::string installed = (folder.Path() / "installed").string();
  WriteBytes("installed/read.me", "installed help");

  EXPECT_EQ(ProgramFile("read.me", installed), Cp866(installed + "/read.me"));
  EXPECT_EQ(ProgramFile("edit.com", installed), "edit.com");  // nowhere: reported missing
  EXPECT_EQ(ProgramFile("read.me", ""), "read.me");

  WriteBytes("read.me", "local help");
  EXPECT_EQ(ProgramFile("read.me", installed), "read.me");
}

TEST(StartAndWait, PassesTheArgumentIntactAndWaits) {
  ScratchFolder folder;
  // Records its arguments, one per line, after a pause that the caller must wait out.
  WriteScript("edit.com", "sleep 0.2; for a in \"$@\"; do printf '%s\\n' \"$a\"; done > args\n");
  const std::vector<std::string> arguments = {"report.rez", "my report.rez",
                                              "a;b $(touch pwned) `x` 'q\" *.rez"};
  for (const std::string& argument : arguments) {
    ASSERT_TRUE(StartAndWait("edit.com", argument));
    EXPECT_EQ(ReadBytes("args"), argument + "\n");
  }
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST(StartAndWait, FailsQuietlyWhenNothingCanBeStarted) {
  ScratchFolder folder;
  EXPECT_FALSE(StartAndWait("edit.com", "x"));  // none in the current folder
  EXPECT_FALSE(StartAndWait("true", "x"));      // not looked up on the search path
  WriteBytes("edit.com", "not a program");
  fs::permissions("edit.com", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(StartAndWait("edit.com", "x"));
}

// A folder's entries: folders first (a link to one too), each part by its
// bytes, hidden ones left out; a name the program cannot type is shown
// with escapes and has no typed form; a missing folder gives its errno.
TEST(ListFolder, SortsMarksFoldersAndShowsEveryNameSafely) {
  ScratchFolder folder;
  fs::create_directory("zeta");
  fs::create_directory("alpha");
  fs::create_directory_symlink("alpha", "link");
  WriteBytes("b.dat", "");
  WriteBytes(Cp866ToUtf8(Cp866("отчет.re")), "");
  WriteBytes("tab\t.dat", "");
  WriteBytes(".hidden", "");

  const FolderListing listing = ListFolder("");
  EXPECT_EQ(listing.Error, 0);
  EXPECT_EQ(listing.ShownFolder, *Utf8ToCp866(fs::current_path().string()));
  struct Shown {
    std::string Text;
    std::optional<std::string> Name;
    bool IsFolder;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> entries;
  for (const FolderEntry& entry : listing.Entries)
    entries.push_back({entry.Shown, entry.Name, entry.IsFolder});
  const std::vector<Shown> expected = {
      {"alpha", "alpha", true},
      {"link", "link", true},
      {"zeta", "zeta", true},
      {"b.dat", "b.dat", false},
      {"tab\\x09.dat", std::nullopt, false},
      {Cp866("отчет.re"), Cp866("отчет.re"), false},
  };
  EXPECT_TRUE(entries == expected);

  EXPECT_EQ(ListFolder("alpha").Entries.size(), 0u);
  EXPECT_EQ(ListFolder("missing").Error, ENOENT);
  EXPECT_EQ(ListFolder("b.dat").Error, ENOTDIR);
}

}  // namespace
