#include "text/folded_text.h"

namespace {

unsigned char SmallLetter(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + ('a' - 'A'));
  if (byte >= 0x80 && byte <= 0x8F) return static_cast<unsigned char>(byte + 0x20);  // А..П
  if (byte >= 0x90 && byte <= 0x9F) return static_cast<unsigned char>(byte + 0x50);  // Р..Я
  if (byte >= 0xF0 && byte <= 0xF7 && byte % 2 == 0) return byte + 1;                // Ё Є Ї Ў
  return byte;
}

}  // namespace

void FoldCp866(std::string& text) {
  for (char& c : text) c = static_cast<char>(SmallLetter(static_cast<unsigned char>(c)));
}

std::string FoldedCp866(std::string_view text) {
  std::string folded(text);
  FoldCp866(folded);
  return folded;
}
