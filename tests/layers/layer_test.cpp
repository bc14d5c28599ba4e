// The layer rule, read from the sources: every quoted include under src/
// names a folder that the including folder may use. The core (text, plant,
// changes, the two calculations, the lines of a text file, the chart) never
// reaches the windowing layer or anything above it; the windowing layer knows
// only code page 866 text and the terminal writer.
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
    {"dates", {}},
    {"plant", {"dates", "text"}},
    {"companion", {"dates", "plant", "text"}},
    {"schedule", {"dates", "plant", "text"}},
    {"calendar", {"dates", "plant", "text"}},
    {"terminal", {"text"}},
    {"tui", {"terminal", "text"}},
    {"tui_demo", {"tui", "text"}},
    {"lines", {"plant", "text"}},
    {"viewer", {"dialogs", "lines", "tui", "plant", "text"}},
    {"chart", {"schedule", "calendar", "plant", "text"}},
    {"messages", {"companion", "dates", "plant", "text"}},
    {"cli",
     {"companion", "dates", "chart", "messages", "schedule", "calendar", "changes", "plant",
      "text"}},
    {"changes", {"companion", "plant", "text"}},
    {"system", {"tui", "text"}},
    {"dialogs", {"messages", "tui", "schedule", "plant", "text"}},
    {"questions", {"tui", "text"}},
    {"progress", {"tui", "plant", "text"}},
    {"commands",
     {"questions", "changes", "companion", "viewer", "dialogs", "progress", "lines", "system",
      "schedule", "calendar", "tui", "plant", "text"}},
    {"chart_window", {"chart", "dialogs", "messages", "tui", "plant", "text"}},
    {"app",
     {"commands", "questions", "changes", "chart_window", "viewer", "dialogs", "progress", "lines",
      "system", "schedule", "tui", "plant", "text"}},
    {"", {"app", "cli", "system", "tui"}},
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
