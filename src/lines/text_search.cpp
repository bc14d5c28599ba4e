#include "lines/text_search.h"

#include <algorithm>

#include "text/folded_text.h"

std::optional<FoundText> FindText(LineIndex& lines, int fromLine, std::string_view text,
                                  int columns, const GoOnSearching& goOn) {
  if (text.empty()) return std::nullopt;
  constexpr std::chrono::milliseconds kLook{100};
  constexpr int kLinesBetweenLooks = 4096;
  while (!lines.WaitUntilCounted(kLook)) {
    if (goOn && !goOn()) return std::nullopt;
  }
  const std::string wanted = FoldedCp866(text);
  std::string folded;
  for (int index = std::max(fromLine, 0); index < lines.KnownLineCount(); ++index) {
    if (index % kLinesBetweenLooks == 0 && goOn && !goOn()) return std::nullopt;
    const std::string_view line = lines.Line(index);
    folded.assign(line.substr(0, static_cast<std::size_t>(std::max(columns, 0))));
    FoldCp866(folded);
    if (const std::size_t at = folded.find(wanted); at != std::string::npos) {
      return FoundText{index, static_cast<int>(at), static_cast<int>(wanted.size())};
    }
  }
  return std::nullopt;
}
