/*
 * Trims and converts names and prints numbers in full; a name of blanks alone gives an empty text.
 */
#include "formats/script_text.h"

#include "formats/value_chars.h"
#include "text/cp866.h"

std::string ScriptName(std::string_view cp866Name) {
  const std::size_t end = cp866Name.find_last_not_of(' ');
  return Cp866ToUtf8(cp866Name.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string FullNumber(Real value) {
  char text[kValueCharsRoom];
  return {text, PutShortestNumber(text, value)};
}
