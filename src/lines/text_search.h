// Finding a text in the lines of a file, letter case ignored
// (text/folded_text.h): Latin and Cyrillic letters of code page 866 match
// in either case. The file's bytes are searched piece
// by piece, whole lines, and a place found is turned into its line through
// the line index.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lines/line_index.h"

struct FoundText {
  int Line = 0;
  int Column = 0;
  int Length = 0;
  bool operator==(const FoundText&) const = default;
};

// Asked after each piece of a search with the part of the file looked
// through (0..1), and while the search waits for the count: false stops it.
// The caller may also throw from it.
using SearchProgress = std::function<bool(double done)>;

// The first place of `text` from column `fromColumn` of line `fromLine` on;
// waits until the lines are counted. Nothing when no line holds it, the
// text is empty or `progress` stopped it.
std::optional<FoundText> FindText(const LineIndex& lines, int fromLine, int fromColumn,
                                  std::string_view text, const SearchProgress& progress = {});
