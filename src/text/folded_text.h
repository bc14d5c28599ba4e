// Code page 866 text with letter case set aside: every Latin and Cyrillic
// letter (Ё and the other letters of the code page's last row included) in
// its small form, for finding a text or a name whatever case it was typed in.
#pragma once

#include <string>
#include <string_view>

// The small form of a letter; any other byte as it is.
constexpr unsigned char SmallCp866Letter(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + ('a' - 'A'));
  if (byte >= 0x80 && byte <= 0x8F) return static_cast<unsigned char>(byte + 0x20);  // А..П
  if (byte >= 0x90 && byte <= 0x9F) return static_cast<unsigned char>(byte + 0x50);  // Р..Я
  if (byte >= 0xF0 && byte <= 0xF7 && byte % 2 == 0) return byte + 1;                // Ё Є Ї Ў
  return byte;
}

std::string FoldedCp866(std::string_view text);
