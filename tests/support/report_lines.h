// The lines of a report file, each without its CR LF; a line without one is
// a test failure, since every report line ends with CR LF.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.h"

inline std::vector<std::string> ReportLines(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF in " << path;
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The first lines followed by the others.
inline std::vector<std::string> Concat(std::vector<std::string> first,
                                       const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// The items of a report row between its bars, without the blanks around them.
inline std::vector<std::string> ReportRowItems(std::string_view row) {
  std::vector<std::string> items;
  for (std::size_t start = 0;;) {
    const std::size_t bar = row.find(" | ", start);
    std::string_view item = row.substr(start, bar - start);
    item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
    items.emplace_back(item);
    if (bar == std::string_view::npos) return items;
    start = bar + 3;
  }
}
