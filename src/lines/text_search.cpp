#include "lines/text_search.h"

#include <algorithm>

namespace {

unsigned char SmallLetter(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + ('a' - 'A'));
  if (byte >= 0x80 && byte <= 0x8F) return static_cast<unsigned char>(byte + 0x20);  // А..П
  if (byte >= 0x90 && byte <= 0x9F) return static_cast<unsigned char>(byte + 0x50);  // Р..Я
  if (byte >= 0xF0 && byte <= 0xF7 && byte % 2 == 0) return byte + 1;                // Ё Є Ї Ў
  return byte;
}

void Fold(std::string& text) {
  for (char& c : text) c = static_cast<char>(SmallLetter(static_cast<unsigned char>(c)));
}

}  // namespace

std::string FoldedCp866(std::string_view text) {
  std::string folded(text);
  Fold(folded);
  return folded;
}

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
    Fold(folded);
    if (const std::size_t at = folded.find(wanted); at != std::string::npos) {
      return FoundText{index, static_cast<int>(at), static_cast<int>(wanted.size())};
    }
  }
  return std::nullopt;
}
