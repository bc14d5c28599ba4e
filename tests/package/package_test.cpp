// The Debian package as a user gets it: built by tools/package, clean for
// lintian, installed into an empty root, the installed program run from an
// empty folder in a real terminal (help and sample from the installed
// copies, its manual page), and removed without a trace.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/scratch_folder.h"
#include "support/terminal_session.h"

namespace fs = std::filesystem;

namespace {

const std::string kSourceDir = BATCHPLAN_SOURCE_DIR;
const std::string kBinaryDir = BATCHPLAN_BINARY_DIR;

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// dpkg working on the root `root` alone: its own database, no log. dpkg
// runs ldconfig and start-stop-daemon from /usr/sbin, which is not on the
// PATH of a user who is not root.
std::string Dpkg(const fs::path& root) {
  return "PATH=\"$PATH:/usr/sbin:/sbin\" dpkg --root=" + TerminalSession::Quoted(root.string()) +
         " --log=/dev/null --force-depends --force-not-root ";
}

void MakeEmptyRoot(const fs::path& root) {
  fs::create_directories(root / "var/lib/dpkg/info");
  fs::create_directories(root / "var/lib/dpkg/updates");
  WriteBytes(root / "var/lib/dpkg/status", "");
  WriteBytes(root / "var/lib/dpkg/available", "");
}

TEST(InstalledPackage, InstallsRunsAndRemovesCleanly) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  ASSERT_EQ(
      Shell("BATCHPLAN_PACKAGE_DIR=" + TerminalSession::Quoted(kBinaryDir + "/package") + " " +
            TerminalSession::Quoted(kSourceDir + "/tools/package") + " >built 2>built.log"),
      0)
      << ReadBytes("built.log");
  // tools/package prints the package's path alone.
  const std::string package = Trimmed(ReadBytes("built"));
  ASSERT_TRUE(fs::exists(package)) << package;
  EXPECT_EQ(Shell("lintian --fail-on error " + TerminalSession::Quoted(package) + " >lint 2>&1"), 0)
      << ReadBytes("lint");

  const fs::path root = folder.Path() / "root";
  MakeEmptyRoot(root);
  ASSERT_EQ(Shell(Dpkg(root) + "-i " + TerminalSession::Quoted(package) + " >dpkg 2>&1"), 0)
      << ReadBytes("dpkg");
  const fs::path program = root / "usr/bin/batchplan";
  ASSERT_TRUE(fs::exists(program));

  // The version is the package's.
  ASSERT_EQ(Shell("dpkg-deb -f " + TerminalSession::Quoted(package) + " Version >version"), 0);
  ASSERT_EQ(Shell(TerminalSession::Quoted(program.string()) + " --version >printed"), 0);
  EXPECT_EQ(ReadBytes("printed"), "batchplan " + ReadBytes("version"));

  // The manual page reads without a warning.
  const std::string manual = (root / "usr/share/man/man1/batchplan.1.gz").string();
  EXPECT_EQ(Shell("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " +
                  TerminalSession::Quoted(manual) + " >manual 2>manual.warnings"),
            0);
  EXPECT_EQ(ReadBytes("manual.warnings"), "");
  EXPECT_NE(ReadBytes("manual").find("КОМАНДЫ БЕЗ ЭКРАНА"), std::string::npos);

  // From an empty folder, the help and the editor are the installed ones.
  const fs::path work = folder.Path() / "work";
  fs::create_directory(work);
  TerminalSession terminal(
      TerminalSession::Wrapped(TerminalSession::Quoted(program.string()), folder.Path()), work);
  ASSERT_TRUE(terminal.WaitFor("Alt-X Выход")) << terminal.Screen();
  terminal.Keys("F1");
  ASSERT_TRUE(terminal.WaitFor("ПЛАНИРОВАНИЕ ППР И КАЛЕНДАРНОГО ПЛАНА")) << terminal.Screen();
  terminal.Keys("M-F3");
  // The installed sample, copied to the working folder, loads.
  fs::copy_file(root / "usr/share/batchplan/sample.dat", work / "sample.dat");
  terminal.Keys("F3");
  ASSERT_TRUE(terminal.WaitFor("Введите имя существующего файла данных")) << terminal.Screen();
  terminal.Text("sample");
  terminal.Keys("Enter");
  terminal.Keys("F7");
  ASSERT_TRUE(terminal.WaitFor("ДАННЫЕ ПО ПРОДУКТУ N 1")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("A              ")) << terminal.Screen();
  terminal.Keys("Escape");  // on to the second product
  ASSERT_TRUE(terminal.WaitFor("ДАННЫЕ ПО ПРОДУКТУ N 2")) << terminal.Screen();
  terminal.Keys("Escape");
  for (int i = 0; i < 100 && terminal.Screen().find("ДАННЫЕ ПО ПРОДУКТУ") != std::string::npos;
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  terminal.Keys("M-x");
  ASSERT_TRUE(TerminalSession::WaitForFile(folder.Path() / "stty.after")) << terminal.Screen();
  EXPECT_EQ(ReadBytes(folder.Path() / "status"), "0\n");

  ASSERT_EQ(Shell(Dpkg(root) + "--purge batchplan >dpkg 2>&1"), 0) << ReadBytes("dpkg");
  for (const char* gone : {"usr/bin/batchplan", "usr/share/batchplan", "usr/share/doc/batchplan",
                           "usr/share/man/man1/batchplan.1.gz"}) {
    EXPECT_FALSE(fs::exists(root / gone)) << gone;
  }
}

}  // namespace
