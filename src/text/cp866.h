// Code page 866 is the program's text encoding: every text in memory, in
// data files and reports is bytes of it. This module converts between those
// bytes and Unicode for the terminal and for file names, and turns the UTF-8
// literals of the source into code page 866 in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Unicode character that a code page 866 byte stands for.
char32_t Cp866ToUnicode(unsigned char byte);

// The code page 866 byte of a Unicode character, or nothing when the code
// page has no such character.
std::optional<unsigned char> UnicodeToCp866(char32_t character);

// A code page 866 text as UTF-8.
std::string Cp866ToUtf8(std::string_view text);

// A UTF-8 text as code page 866, or nothing when it is not valid UTF-8 or a
// character has no code page 866 form (nothing is replaced silently).
std::optional<std::string> Utf8ToCp866(std::string_view utf8);

// Decodes one UTF-8 character from the start of `utf8`: the character and
// the number of bytes it took, or nothing for a malformed or cut sequence.
struct DecodedUtf8 {
  char32_t Character;
  int Length;
};
std::optional<DecodedUtf8> DecodeUtf8(std::string_view utf8);

// Appends the UTF-8 form of a character.
void AppendUtf8(std::string& out, char32_t character);

// The program's literals: a UTF-8 source literal as code page 866. Every
// literal of the program converts, so a failure is a programming error and
// aborts.
std::string Cp866(std::string_view utf8Literal);
