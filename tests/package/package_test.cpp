// The Debian package as a user gets it: built by tools/package twice with
// the same bytes, clean for lintian, installed into an empty root (an
// extracted package tree: no debootstrap), its manual pages read in the C
// locale and in Russian, every example of the README and of the manual run
// verbatim with the installed program, the installed program run from an
// empty folder in a real terminal (help and sample from the installed
// copies), and removed without a trace.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// The package tools/package builds into `folder`, its path: four compilers
// at a time, as on a shared machine, and through ccache where it is
// installed (a fresh root has none, and there both builds compile every
// source).
std::string BuildPackage(const std::string& folder) {
  const int status = Shell(
      "env CMAKE_BUILD_PARALLEL_LEVEL=4 "
      "$(command -v ccache >/dev/null && echo CMAKE_CXX_COMPILER_LAUNCHER=ccache) "
      "BATCHPLAN_PACKAGE_DIR=" +
      TerminalSession::Quoted(folder) + " " +
      TerminalSession::Quoted(kSourceDir + "/tools/package") + " >built 2>built.log");
  EXPECT_EQ(status, 0) << ReadBytes("built.log");
  // tools/package prints the package's path alone.
  return Trimmed(ReadBytes("built"));
}

// The lines of `file` in the code blocks (four blanks in front) that begin
// with "batchplan" or feed it through a pipe: the README's examples.
std::vector<std::string> ReadmeExamples(const std::string& file) {
  std::vector<std::string> examples;
  std::istringstream lines(ReadBytes(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("    batchplan ") ||
        (line.starts_with("    ") && line.find("| batchplan ") != std::string::npos))
      examples.push_back(line.substr(4));
  }
  return examples;
}

// The lines of the EXAMPLES section of a manual page (between .nf and .fi),
// without roff's escapes.
std::vector<std::string> ManualExamples(const std::string& file, const std::string& section) {
  std::vector<std::string> examples;
  std::istringstream lines(ReadBytes(file));
  bool inSection = false;
  bool inBlock = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH")) inSection = line == ".SH " + section;
    if (inSection && (line == ".nf" || line == ".fi")) {
      inBlock = line == ".nf";
      continue;
    }
    if (!inSection || !inBlock) continue;
    for (std::size_t at = line.find("\\-"); at != std::string::npos; at = line.find("\\-", at))
      line.erase(at, 1);
    examples.push_back(line);
  }
  return examples;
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
  // Built twice from scratch in the same place: the same bytes.
  const std::string packageFolder = kBinaryDir + "/package";
  fs::remove_all(packageFolder);
  const std::string first = BuildPackage(packageFolder);
  ASSERT_TRUE(fs::exists(first)) << first;
  fs::copy_file(first, "first.deb");
  fs::remove_all(packageFolder);
  const std::string package = BuildPackage(packageFolder);
  ASSERT_TRUE(fs::exists(package)) << package;
  EXPECT_EQ(Shell("cmp first.deb " + TerminalSession::Quoted(package)), 0);

  // What Debian expects of the fields; the maintainer is packaging/maintainer's.
  ASSERT_EQ(Shell("dpkg-deb -f " + TerminalSession::Quoted(package) +
                  " Section Homepage Maintainer >fields"),
            0);
  EXPECT_EQ(ReadBytes("fields"),
            "Section: utils\nHomepage: https://c-seed-38cc5a67.example/batchplan\n"
            "Maintainer: " +
                ReadBytes(kSourceDir + "/packaging/maintainer"));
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

  // The editor is a program: in libexec; the desktop entry starts a terminal.
  EXPECT_TRUE(fs::exists(root / "usr/libexec/batchplan/edit.com"));
  EXPECT_FALSE(fs::exists(root / "usr/share/batchplan/edit.com"));
  EXPECT_NE(ReadBytes(root / "usr/share/applications/batchplan.desktop").find("\nTerminal=true\n"),
            std::string::npos);

  // `man batchplan` is the English page with no locale set and in the C
  // locale, the Russian one in Russian; both read without a warning.
  const std::string manPath =
      "MANPATH=" + TerminalSession::Quoted((root / "usr/share/man").string());
  const struct {
    std::string Locale;
    std::string Heading;
  } manuals[] = {
      {"env -u LANG -u LC_ALL -u LC_MESSAGES", "COMMANDS WITHOUT THE SCREEN"},
      {"LANG=C", "COMMANDS WITHOUT THE SCREEN"},
      {"LC_ALL=C.UTF-8 LANGUAGE=ru", "КОМАНДЫ БЕЗ ЭКРАНА"},
  };
  for (const auto& m : manuals) {
    SCOPED_TRACE(m.Locale);
    const std::string languageOption = m.Locale.find("ru") != std::string::npos ? " -L ru" : "";
    EXPECT_EQ(Shell(m.Locale + " " + manPath + " MANWIDTH=80 man --warnings" + languageOption +
                    " batchplan >manual 2>manual.warnings"),
              0);
    EXPECT_EQ(ReadBytes("manual.warnings"), "");
    EXPECT_NE(ReadBytes("manual").find(m.Heading), std::string::npos) << ReadBytes("manual");
  }
  for (const char* page :
       {"usr/share/man/man1/batchplan.1.gz", "usr/share/man/ru/man1/batchplan.1.gz"}) {
    EXPECT_EQ(Shell("zcat " + TerminalSession::Quoted((root / page).string()) +
                    " | mandoc -Tlint -Wwarning >lint.man 2>&1"),
              0)
        << page << ReadBytes("lint.man");
  }

  // Every example runs verbatim with the installed program, in order, in
  // a folder of its own.
  std::vector<std::string> examples = ReadmeExamples(kSourceDir + "/README.md");
  ASSERT_GT(examples.size(), 10U);
  for (const auto& [page, section] :
       {std::pair{"usr/share/man/man1/batchplan.1.gz", "EXAMPLES"},
        std::pair{"usr/share/man/ru/man1/batchplan.1.gz", "ПРИМЕРЫ"}}) {
    ASSERT_EQ(Shell("zcat " + TerminalSession::Quoted((root / page).string()) + " >page"), 0);
    const std::vector<std::string> more = ManualExamples("page", section);
    EXPECT_GT(more.size(), 3U) << page;
    examples.insert(examples.end(), more.begin(), more.end());
  }
  for (std::size_t start = 0; start < examples.size();) {
    // Each run starts from a fresh folder at an example that makes one.
    std::string script =
        "set -u\nexport PATH=" + TerminalSession::Quoted((root / "usr/bin").string()) + ":$PATH\n";
    fs::remove_all(folder.Path() / "examples");
    fs::create_directory(folder.Path() / "examples");
    script += "cd " + TerminalSession::Quoted((folder.Path() / "examples").string()) + "\n";
    std::size_t last = start + 1;
    while (last < examples.size() && examples[last].find("--init-folder") == std::string::npos)
      ++last;
    for (std::size_t k = start; k < last; ++k) {
      script += examples[k] + " >/dev/null || { echo " + TerminalSession::Quoted(examples[k]) +
                "; exit 1; }\n";
    }
    WriteBytes("examples.sh", script);
    EXPECT_EQ(Shell("sh examples.sh </dev/null >examples.out 2>&1"), 0)
        << ReadBytes("examples.out");
    start = last;
  }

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
