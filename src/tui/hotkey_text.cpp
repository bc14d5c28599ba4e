/*
 * Scans marked text byte by byte, one code page 866 byte being one character, and matches its hot
 * letter against key codes. Both matchers take the letter from HotLetter and fold it with
 * UpperCp866, so text without a hot letter matches no key.
 */
#include "tui/hotkey_text.h"

namespace tui {

std::string WithoutMarkers(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    if (c != '~') plain += c;
  }
  return plain;
}

int ShownLength(std::string_view text) {
  int length = 0;
  for (char c : text) length += c != '~';
  return length;
}

std::optional<unsigned char> HotLetter(std::string_view text) {
  const auto marker = text.find('~');
  // A marker at the end or an empty pair gives no letter: "Save~" and "~~Open" both yield nothing.
  if (marker == std::string_view::npos || marker + 1 >= text.size() || text[marker + 1] == '~') {
    return std::nullopt;
  }
  return static_cast<unsigned char>(text[marker + 1]);
}

unsigned char UpperCp866(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  // Lower-case Cyrillic lies in two runs at different distances from upper case: 0xA0 becomes
  // 0x80, but 0xE0 becomes 0x90.
  if (c >= 0xA0 && c <= 0xAF) return static_cast<unsigned char>(c - 0x20);             // а..п
  if (c >= 0xE0 && c <= 0xEF) return static_cast<unsigned char>(c - 0x50);             // р..я
  if (c >= 0xF1 && c <= 0xF7 && c % 2 == 1) return static_cast<unsigned char>(c - 1);  // ё є ї ў
  return c;
}

bool IsAltHotkey(std::string_view text, KeyCode key) {
  const auto altLetter = LetterOfAltKey(key);
  if (!altLetter) return false;
  const auto letter = HotLetter(text);
  return letter && UpperCp866(*letter) == static_cast<unsigned char>(*altLetter);
}

bool IsPlainHotkey(std::string_view text, KeyCode key) {
  const auto letter = HotLetter(text);
  const auto typed = CharOfKey(key);
  return letter && typed && UpperCp866(*letter) == UpperCp866(*typed);
}

}  // namespace tui
