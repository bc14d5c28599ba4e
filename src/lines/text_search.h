// Finding a text in the lines of a file, letter case ignored
// (text/folded_text.h).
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

// Asked every few thousand lines of a long search and while it waits for
// the count: false stops it. The caller may also throw from it.
using GoOnSearching = std::function<bool()>;

// The first place of `text` in lines `fromLine` on, looking at the first
// `columns` characters of each line; waits until the lines are counted.
// Nothing when no line holds it, the text is empty or `goOn` stopped it.
std::optional<FoundText> FindText(LineIndex& lines, int fromLine, std::string_view text,
                                  int columns, const GoOnSearching& goOn = {});
