// The layer rule, read from the sources: every quoted include under src/
// names a folder that the including folder may use. The core (text, numbers,
// files, failure, progress, plant, report, changes, the two calculations,
// the lines of a text file, the chart) never reaches the windowing layer or
// anything above it; the windowing layer knows only code page 866 text, and
// the terminal back end the windowing layer and the process services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Folders = std::set<std::string>;

// What each folder of src/ may include besides itself; "" is src/ itself
// (main.cpp). A new folder must be added here with its place in the layers.
const std::map<std::string, Folders> kMayInclude = {
    {"text", {}},
    {"numbers", {}},
    {"dates", {}},
    {"files", {"numbers", "text"}},
    {"failure", {"text"}},
    {"progress", {}},
    {"plant", {"dates", "files", "failure", "numbers", "text"}},
    {"companion", {"dates", "plant", "files", "failure", "text"}},
    {"report", {"files", "failure"}},
    {"schedule", {"report", "progress", "dates", "plant", "failure", "numbers", "text"}},
    {"calendar", {"report", "progress", "dates", "plant", "failure", "numbers", "text"}},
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
    {"questions", {"tui", "text"}},
    {"progress_window", {"questions", "progress", "tui", "text"}},
    {"viewer", {"dialogs", "lines", "tui", "numbers", "text"}},
    {"chart_window", {"dates", "chart", "dialogs", "tui", "plant", "numbers", "text"}},
    {"commands",
     {"viewer", "questions", "changes", "companion", "dialogs", "progress_window", "lines",
      "schedule", "calendar", "system", "tui", "plant", "files", "text"}},
    {"app",
     {"commands", "questions", "changes", "chart_window", "progress_window", "dialogs", "system",
      "tui", "plant", "text"}},
    {"", {"app", "cli", "system", "terminal", "tui"}},
};

struct Include {
  std::string File;  // relative to src/
  std::string Folder;
  std::string Line;
};

std::vector<Include> ProjectIncludes() {
  const fs::path src = fs::path(BATCHPLAN_SOURCE_DIR) / "src";
  const std::regex quoted(R"(^\s*#\s*include\s*"([^"/]+)/[^"]+")");
  std::vector<Include> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (std::regex_search(line, match, quoted)) {
        includes.push_back({fs::relative(entry.path(), src).generic_string(), match[1], line});
      }
    }
  }
  return includes;
}

std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.find('/');
  return slash == std::string::npos ? "" : file.substr(0, slash);
}

TEST(Layers, EveryIncludeStaysWithinTheFoldersItsFolderMayUse) {
  const std::vector<Include> includes = ProjectIncludes();
  ASSERT_GT(includes.size(), 100u) << "the sources were not found";
  for (const Include& include : includes) {
    const std::string folder = FolderOf(include.File);
    if (include.Folder == folder) continue;
    const auto rule = kMayInclude.find(folder);
    ASSERT_NE(rule, kMayInclude.end()) << "src/" << folder << "/ has no place in the layers";
    EXPECT_TRUE(rule->second.contains(include.Folder))
        << "src/" << include.File << " may not include " << include.Line;
  }
}

TEST(Layers, OnlyTheTerminalCapabilitiesIncludeCursesOrTerminfo) {
  const fs::path src = fs::path(BATCHPLAN_SOURCE_DIR) / "src";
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
