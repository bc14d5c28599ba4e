// Texts with "~" markers: the characters between a pair of markers are drawn
// highlighted, and the first of them is the text's hot letter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tui/keys.h"

namespace tui {

// The text without its markers, and the number of characters it shows.
std::string WithoutMarkers(std::string_view text);
int ShownLength(std::string_view text);

// The first highlighted character, if there is one.
std::optional<unsigned char> HotLetter(std::string_view text);

// Whether a key is Alt with the text's hot letter.
bool IsAltHotkey(std::string_view text, KeyCode key);
// Whether a key is the text's hot letter typed on its own (either case).
bool IsPlainHotkey(std::string_view text, KeyCode key);

// Upper case of a code page 866 letter (Latin and Cyrillic); other bytes stay.
unsigned char UpperCp866(unsigned char character);

}  // namespace tui
