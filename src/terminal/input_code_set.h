// How the terminal's bytes 0x80..0xFF are read: as UTF-8, or as the
// characters of the locale's 8-bit code set (KOI8-R, CP1251, ISO-8859-5,
// CP866 and any other that iconv knows), each turned into its code page 866
// byte. Such a byte is always a character, never Alt with a letter.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tui {

class InputCodeSet {
 public:
  static InputCodeSet Utf8() { return InputCodeSet(); }
  // The code set a locale names (nl_langinfo(CODESET)): UTF-8 for "UTF-8",
  // for no locale at all ("ANSI_X3.4-1968", "") and for a name that iconv
  // does not know; otherwise its table of 8-bit characters.
  static InputCodeSet Named(std::string_view codeset);

  bool IsUtf8() const { return utf8_; }
  // The code page 866 byte of a byte 0x80..0xFF of an 8-bit code set;
  // nothing when it is no character there or code page 866 lacks it.
  std::optional<unsigned char> Cp866Of(unsigned char byte) const;

 private:
  InputCodeSet() = default;

  bool utf8_ = true;
  std::array<unsigned char, 128> cp866_{};  // 0: no character
};

}  // namespace tui
