/*
 * Folds letter case byte by byte, so the length stays the same.
 */
#include "text/folded_text.h"

std::string FoldedCp866(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(SmallCp866Letter(static_cast<unsigned char>(c)));
  return folded;
}
