#include "terminal/input_code_set.h"

#include <iconv.h>

#include <string>

#include "text/cp866.h"

namespace tui {

namespace {

// The character of one byte of an 8-bit code set, through an iconv
// descriptor to UTF-32LE; nothing when the byte is no whole character.
std::optional<char32_t> CharacterOf(iconv_t descriptor, unsigned char byte) {
  iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* inPointer = in;
  char* outPointer = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  if (iconv(descriptor, &inPointer, &inLeft, &outPointer, &outLeft) ==
          static_cast<std::size_t>(-1) ||
      sizeof out - outLeft != 4) {
    return std::nullopt;
  }
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

}  // namespace

InputCodeSet InputCodeSet::Named(std::string_view codeset) {
  InputCodeSet set;
  if (codeset.empty() || codeset == "UTF-8" || codeset == "ANSI_X3.4-1968") return set;
  const iconv_t descriptor = iconv_open("UTF-32LE", std::string(codeset).c_str());
  // (iconv_t)-1 is how iconv_open says it knows no such code set.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (descriptor == reinterpret_cast<iconv_t>(-1)) return set;
  set.utf8_ = false;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const auto character = CharacterOf(descriptor, static_cast<unsigned char>(byte));
    if (!character) continue;
    if (const auto cp866 = UnicodeToCp866(*character))
      set.cp866_[static_cast<std::size_t>(byte - 0x80)] = *cp866;
  }
  iconv_close(descriptor);
  return set;
}

std::optional<unsigned char> InputCodeSet::Cp866Of(unsigned char byte) const {
  if (byte < 0x80 || cp866_[byte - 0x80] == 0) return std::nullopt;
  return cp866_[byte - 0x80];
}

}  // namespace tui
