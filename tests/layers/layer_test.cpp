// The layer rule, read from the sources and the build: every include under
// src/ (quoted or in angle brackets) of another folder names one that the
// including folder may use, the table of what may be used has no cycle and is
// what each folder's CMakeLists.txt links, a library links PUBLIC exactly
// what its headers include, and docs/architecture.md names every folder. The
// core (text, numbers, dates, files, failure, progress, plant, companion,
// report, changes, the two calculations, the lines of a text file, the
// chart) never reaches the windowing layer or anything above it; the
// windowing layer knows only code page 866 text, and the terminal back end
// the windowing layer and the process services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Folders = std::set<std::string>;
using Table = std::map<std::string, Folders>;

// What each folder of src/ may include besides itself; "" is src/ itself
// (main.cpp). A new folder must be added here with its place in the layers,
// and its CMakeLists.txt must link exactly these.
const Table kMayInclude = {
    {"text", {}},
    {"numbers", {}},
    {"dates", {}},
    {"files", {"numbers", "text"}},
    {"failure", {"text"}},
    {"progress", {}},
    {"plant", {"dates", "files", "failure", "numbers", "text"}},
    {"companion", {"dates", "plant", "files", "failure", "text"}},
    {"report", {"files", "failure", "progress"}},
    {"schedule", {"report", "progress", "dates", "plant", "failure", "numbers", "text"}},
    {"calendar",
     {"schedule", "report", "progress", "dates", "plant", "failure", "numbers", "text"}},
    {"changes", {"companion", "plant", "failure", "text"}},
    {"lines", {"files", "failure", "text"}},
    {"chart", {"dates", "schedule", "calendar", "plant", "failure", "numbers", "text"}},
    {"messages", {"companion", "dates", "failure", "text"}},
    {"system", {"text"}},
    {"formats", {"dates", "schedule", "calendar", "plant", "report", "failure", "numbers", "text"}},
    {"cli",
     {"companion", "dates", "chart", "formats", "report", "messages", "schedule", "calendar",
      "changes", "plant", "files", "failure", "numbers", "progress", "text"}},
    {"tui", {"text"}},
    {"terminal", {"tui", "system", "text"}},
    {"tui_demo", {"terminal", "tui", "text"}},
    {"dialogs", {"dates", "messages", "tui", "plant", "failure", "numbers", "text"}},
    {"questions", {"dialogs", "tui", "text"}},
    {"progress_window", {"dialogs", "questions", "progress", "tui", "text"}},
    {"viewer", {"dialogs", "lines", "progress_window", "tui", "numbers", "text"}},
    {"chart_window", {"dates", "chart", "dialogs", "tui", "plant", "numbers", "text"}},
    {"commands",
     {"viewer", "questions", "changes", "companion", "dialogs", "progress_window", "lines",
      "messages", "schedule", "calendar", "system", "tui", "plant", "files", "text"}},
    {"app",
     {"commands", "questions", "changes", "chart_window", "progress_window", "dialogs", "system",
      "tui", "plant", "text"}},
    {"", {"app", "cli", "system", "terminal", "tui"}},
};

const fs::path kSource = fs::path(BATCHPLAN_SOURCE_DIR);

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folders of src/ that build something: those with a CMakeLists.txt.
Folders SourceFolders() {
  Folders folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(kSource / "src")) {
    if (entry.is_directory() && fs::exists(entry.path() / "CMakeLists.txt")) {
      folders.insert(entry.path().filename().string());
    }
  }
  return folders;
}

// The folder of ours that an include line names, quoted or in angle
// brackets; nothing for a system header or a file of the same folder.
std::optional<std::string> IncludedFolder(const std::string& line, const Folders& ours) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([A-Za-z0-9_]+)/[^">]+[">])");
  std::smatch match;
  if (!std::regex_search(line, match, include) || !ours.contains(match[1])) return std::nullopt;
  return match[1];
}

struct Include {
  std::string File;  // relative to src/
  std::string Folder;
  std::string Line;
  bool FromHeader;
};

std::vector<Include> ProjectIncludes(const Folders& ours) {
  const fs::path src = kSource / "src";
  std::vector<Include> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (const std::optional<std::string> folder = IncludedFolder(line, ours)) {
        includes.push_back(
            {fs::relative(entry.path(), src).generic_string(), *folder, line, extension == ".h"});
      }
    }
  }
  return includes;
}

std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.find('/');
  return slash == std::string::npos ? "" : file.substr(0, slash);
}

// What a CMakeLists.txt links of ours: the libraries batchplan_<folder> in
// its batchplan_library call (HEADER_DEPS public, DEPS private) and in its
// target_link_libraries calls (after PUBLIC or PRIVATE).
struct Links {
  Folders Public;
  Folders Private;
};

Links LinksIn(const std::string& cmake) {
  static const std::regex call(R"((batchplan_library|target_link_libraries)\(\s*(\S+)([^)]*)\))");
  static const std::regex word(R"(\S+)");
  Links links;
  for (std::sregex_iterator c(cmake.begin(), cmake.end(), call), end; c != end; ++c) {
    const std::string arguments = (*c)[3];
    Folders* into = &links.Private;
    for (std::sregex_iterator w(arguments.begin(), arguments.end(), word); w != end; ++w) {
      const std::string token = w->str();
      if (token == "HEADER_DEPS" || token == "PUBLIC") into = &links.Public;
      if (token == "DEPS" || token == "PRIVATE") into = &links.Private;
      if (token.starts_with("batchplan_")) into->insert(token.substr(10));
    }
  }
  return links;
}

// A cycle of the table as the folders along it, first one repeated at the
// end; empty when there is none.
std::vector<std::string> CycleIn(const Table& table) {
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::vector<std::string> cycle;
  const std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    const auto uses = table.find(folder);
    if (uses != table.end()) {
      for (const std::string& next : uses->second) {
        if (state[next] == 1) {
          cycle.assign(std::find(path.begin(), path.end(), next), path.end());
          cycle.push_back(next);
          return true;
        }
        if (state[next] == 0 && visit(next)) return true;
      }
    }
    path.pop_back();
    state[folder] = 2;
    return false;
  };
  for (const auto& [folder, uses] : table) {
    if (state[folder] == 0 && visit(folder)) return cycle;
  }
  return {};
}

std::string Joined(const Folders& folders) {
  std::string text;
  for (const std::string& folder : folders) text += (text.empty() ? "" : " ") + folder;
  return "{" + text + "}";
}

TEST(Layers, AnIncludeOfOursIsReadQuotedOrInAngleBrackets) {
  const Folders ours = {"plant", "calendar"};
  struct Case {
    const char* Line;
    std::optional<std::string> Folder;
  };
  const Case cases[] = {
      {R"(#include "plant/plant_data.h")", "plant"},
      {"#include <calendar/calendar_plan.h>", "calendar"},
      {"  #  include <calendar/calendar_plan.h>", "calendar"},
      {"#include <sys/types.h>", std::nullopt},
      {"#include <nlohmann/json.hpp>", std::nullopt},
      {"#include <string>", std::nullopt},
      {R"(#include "largest_plant.h")", std::nullopt},
      {R"(// #include "plant/plant_data.h")", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(IncludedFolder(c.Line, ours), c.Folder) << c.Line;
}

TEST(Layers, ACycleIsFoundAndALayeredTableHasNone) {
  EXPECT_EQ(CycleIn({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}}),
            (std::vector<std::string>{"a", "b", "c", "a"}));
  EXPECT_EQ(CycleIn({{"a", {"a"}}}), (std::vector<std::string>{"a", "a"}));
  EXPECT_TRUE(CycleIn({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}).empty());
}

TEST(Layers, LinksAreReadFromTheLibraryCallAndTargetLinkLibraries) {
  const Links links = LinksIn(R"(find_package(Threads REQUIRED)
batchplan_library(report HEADER_DEPS batchplan_failure
  batchplan_files DEPS batchplan_text Threads::Threads)
target_link_libraries(batchplan_report PUBLIC batchplan_numbers PRIVATE PkgConfig::TINFO batchplan_dates)
)");
  EXPECT_EQ(links.Public, (Folders{"failure", "files", "numbers"}));
  EXPECT_EQ(links.Private, (Folders{"text", "dates"}));
}

TEST(Layers, TheTableHasEveryFolderAndNoCycle) {
  Folders expected = SourceFolders();
  ASSERT_GT(expected.size(), 10u) << "the sources were not found";
  expected.insert("");
  Folders listed;
  for (const auto& [folder, uses] : kMayInclude) listed.insert(folder);
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(CycleIn(kMayInclude), std::vector<std::string>{});
}

TEST(Layers, EveryIncludeStaysWithinTheFoldersItsFolderMayUse) {
  const std::vector<Include> includes = ProjectIncludes(SourceFolders());
  ASSERT_GT(includes.size(), 100u) << "the sources were not found";
  Table used;
  for (const Include& include : includes) {
    const std::string folder = FolderOf(include.File);
    if (include.Folder == folder) continue;
    used[folder].insert(include.Folder);
    const auto rule = kMayInclude.find(folder);
    ASSERT_NE(rule, kMayInclude.end()) << "src/" << folder << "/ has no place in the layers";
    EXPECT_TRUE(rule->second.contains(include.Folder))
        << "src/" << include.File << " may not include " << include.Line;
  }
  // A folder the table allows but nothing includes is linked for nothing.
  for (const auto& [folder, uses] : kMayInclude) {
    EXPECT_EQ(used[folder], uses) << "src/" << folder << "/ includes other than its table";
  }
}

TEST(Layers, EachFolderLinksWhatItsTableAllowsAndPublicWhatItsHeadersInclude) {
  const Folders ours = SourceFolders();
  Table fromHeaders;
  for (const Include& include : ProjectIncludes(ours)) {
    const std::string folder = FolderOf(include.File);
    if (include.FromHeader && include.Folder != folder) fromHeaders[folder].insert(include.Folder);
  }
  for (const auto& [folder, uses] : kMayInclude) {
    const Links links = LinksIn(ReadText(kSource / "src" / folder / "CMakeLists.txt"));
    Folders linked = links.Public;
    linked.insert(links.Private.begin(), links.Private.end());
    EXPECT_EQ(linked, uses) << "src/" << folder << "/CMakeLists.txt links " << Joined(linked)
                            << ", its table says " << Joined(uses);
    if (folder.empty() || folder == "tui_demo") continue;  // programs: nothing includes them
    EXPECT_EQ(links.Public, fromHeaders[folder])
        << "src/" << folder << "/CMakeLists.txt links PUBLIC " << Joined(links.Public)
        << ", its headers include " << Joined(fromHeaders[folder]);
  }
}

// The folder list of docs/architecture.md: each list item of its "Folders"
// part names folders before its dash.
TEST(Layers, TheArchitectureNamesEveryFolderOnce) {
  const std::string text = ReadText(kSource / "docs" / "architecture.md");
  const std::size_t start = text.find("## Folders");
  ASSERT_NE(start, std::string::npos);
  const std::string part = text.substr(start, text.find("\n## ", start + 1) - start);
  static const std::regex item(R"(\n- (`src/[^\n]*?) — )");
  static const std::regex folder(R"(`src/([A-Za-z0-9_]+)/`)");
  std::multiset<std::string> named;
  for (std::sregex_iterator i(part.begin(), part.end(), item), end; i != end; ++i) {
    const std::string lead = (*i)[1];
    for (std::sregex_iterator f(lead.begin(), lead.end(), folder); f != end; ++f) {
      named.insert((*f)[1]);
    }
  }
  const Folders folders = SourceFolders();
  EXPECT_EQ(named, std::multiset<std::string>(folders.begin(), folders.end()));
}

TEST(Layers, OnlyTheTerminalCapabilitiesIncludeCursesOrTerminfo) {
  const fs::path src = kSource / "src";
  const std::regex curses(R"(^\s*#\s*include\s*<(n?curses|term)\.h)");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string line;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    while (std::getline(in, line)) {
      if (std::regex_search(line, curses)) {
        EXPECT_EQ(file, "terminal/terminal_caps.cpp") << line;
      }
    }
  }
}

}  // namespace
