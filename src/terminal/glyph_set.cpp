#include "terminal/glyph_set.h"

#include <iconv.h>

#include <cerrno>
#include <optional>

#include "terminal/terminal_style.h"
#include "text/cp866.h"

namespace terminal {

namespace {

struct Stand {
  char32_t Character;
  char LineDrawing;  // VT100 line-drawing letter, 0 for none
  char Plain;        // ASCII stand-in
};

// Characters of the VT100 line-drawing set that show exactly as themselves.
constexpr Stand kExact[] = {
    {U'─', 'q', '-'}, {U'│', 'x', '|'}, {U'┌', 'l', '+'}, {U'┐', 'k', '+'}, {U'└', 'm', '+'},
    {U'┘', 'j', '+'}, {U'├', 't', '+'}, {U'┤', 'u', '+'}, {U'┬', 'w', '+'}, {U'┴', 'v', '+'},
    {U'┼', 'n', '+'}, {U'▒', 'a', '#'}, {U'◆', '`', '*'}, {U'°', 'f', 'o'}, {U'±', 'g', '#'},
    {U'≤', 'y', '<'}, {U'≥', 'z', '>'}, {U'π', '{', '*'}, {U'≠', '|', '!'}, {U'£', '}', 'f'},
    {U'·', '~', '.'},
};

// Characters that a terminal lacking them shows as a near line-drawing or
// plain character.
constexpr Stand kNear[] = {
    {U'═', 'q', '='}, {U'║', 'x', '|'}, {U'╔', 'l', '+'}, {U'╗', 'k', '+'},    {U'╚', 'm', '+'},
    {U'╝', 'j', '+'}, {U'╠', 't', '+'}, {U'╣', 'u', '+'}, {U'╦', 'w', '+'},    {U'╩', 'v', '+'},
    {U'╬', 'n', '+'}, {U'╒', 'l', '+'}, {U'╓', 'l', '+'}, {U'╕', 'k', '+'},    {U'╖', 'k', '+'},
    {U'╘', 'm', '+'}, {U'╙', 'm', '+'}, {U'╛', 'j', '+'}, {U'╜', 'j', '+'},    {U'╞', 't', '+'},
    {U'╟', 't', '+'}, {U'╡', 'u', '+'}, {U'╢', 'u', '+'}, {U'╤', 'w', '+'},    {U'╥', 'w', '+'},
    {U'╧', 'v', '+'}, {U'╨', 'v', '+'}, {U'╪', 'n', '+'}, {U'╫', 'n', '+'},    {U'░', 0, ' '},
    {U'▓', 'a', '#'}, {U'█', 0, '#'},   {U'▄', 0, '_'},   {U'▀', 0, '-'},      {U'▌', 0, '|'},
    {U'▐', 0, '|'},   {U'■', 0, '#'},   {U'↑', 0, '^'},   {U'↓', 0, 'v'},      {U'←', 0, '<'},
    {U'→', 0, '>'},   {U'▲', 0, '^'},   {U'▼', 0, 'v'},   {U'►', 0, '>'},      {U'◄', 0, '<'},
    {U'↕', 0, '|'},   {U'↔', 0, '-'},   {U'√', 0, 'V'},   {U'∙', 0, '.'},      {U'•', 0, '*'},
    {U'¤', 0, '*'},   {U'№', 0, 'N'},   {U'⌂', 0, '^'},   {U'\u00A0', 0, ' '},
};

// The result points into the constexpr table itself, so it stays valid; it is null when the
// character has no row there.
const Stand* Find(const auto& table, char32_t character) {
  for (const Stand& stand : table) {
    if (stand.Character == character) return &stand;
  }
  return nullptr;
}

std::string Utf8(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

bool IsUtf8(std::string_view codeset) {
  return codeset.empty() || codeset == "UTF-8" || codeset == "utf8" || codeset == "ANSI_X3.4-1968";
}

// A character in a code set other than UTF-8, through iconv.
class CodeSet {
 public:
  explicit CodeSet(std::string_view name)
      : iconv_(iconv_open(std::string(name).c_str(), "UTF-8")) {}
  ~CodeSet() {
    if (iconv_ != kNone) iconv_close(iconv_);
  }
  // The destructor closes the descriptor, so a copy would close it a second time.
  CodeSet(const CodeSet&) = delete;
  CodeSet& operator=(const CodeSet&) = delete;

  std::optional<std::string> Encode(char32_t character) const {
    // ASCII bypasses iconv and so still works when the conversion could not be opened. This takes
    // the code set to agree with ASCII below 0x80.
    if (character < 0x80) return std::string(1, static_cast<char>(character));
    if (iconv_ == kNone) return std::nullopt;
    std::string in = Utf8(character);
    char out[8];
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    // The call with null buffers returns the descriptor to its initial shift state, so that an
    // earlier character, or a failed conversion, cannot affect this one.
    iconv(iconv_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(iconv_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
      return std::nullopt;
    }
    // iconv has moved outPtr past the last byte it wrote, so it marks the end of the result.
    return std::string(out, outPtr);
  }

 private:
  // (iconv_t)-1 is how iconv_open says that it has no such conversion.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
  iconv_t iconv_;
};

bool IsControlByte(const std::optional<std::string>& bytes) {
  return bytes && bytes->size() == 1 && static_cast<unsigned char>((*bytes)[0]) >= 0x80 &&
         static_cast<unsigned char>((*bytes)[0]) <= 0x9F;
}

// The small form of a capital Russian letter, else the character itself.
char32_t SmallCyrillic(char32_t character) {
  if (character >= U'А' && character <= U'Я') return character + 0x20;
  return character == U'Ё' ? U'ё' : character;
}

// The terminal byte for a VT100 line-drawing letter, or 0.
char LineDrawingByte(std::string_view pairs, char letter) {
  if (letter == 0) return 0;
  // Steps by whole pairs, so that a terminal byte is not taken for a letter: in "qDx3" the letter
  // 'x' gives '3'. The bound i + 1 ignores an odd last character.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == letter) return pairs[i + 1];
  }
  return 0;
}

}  // namespace

GlyphSet::GlyphSet(const std::function<char32_t(unsigned char)>& glyphOf, std::string_view codeset,
                   std::string_view lineDrawingPairs) {
  const bool utf8 = IsUtf8(codeset);
  const CodeSet other(utf8 ? "UTF-8" : codeset);
  for (int code = 0; code < 256; ++code) {
    Glyph& glyph = glyphs_[static_cast<std::size_t>(code)];
    const char32_t character = glyphOf(static_cast<unsigned char>(code));
    const bool graphic = InkOf(character) == Ink::Graphic;
    glyph.Graphic = graphic;
    if (const Stand* exact = Find(kExact, character)) {
      if (const char byte = LineDrawingByte(lineDrawingPairs, exact->LineDrawing)) {
        glyph = {std::string(1, byte), true, graphic};
        continue;
      }
    }
    if (character >= 0x20 && character != 0x7F) {
      auto bytes = utf8 ? std::optional<std::string>(Utf8(character)) : other.Encode(character);
      // An 8-bit code set's bytes 0x80..0x9F lie in the C1 control range,
      // which a terminal acts on: such a character is drawn as another one.
      // A capital letter that lies there (code page 866 has all of them
      // there) is drawn as its small letter, the rest as stand-ins below.
      if (IsControlByte(bytes)) bytes = other.Encode(SmallCyrillic(character));
      if (bytes && !IsControlByte(bytes)) {
        glyph.Bytes = *bytes;
        continue;
      }
    }
    const Stand* stand = Find(kExact, character);
    if (stand == nullptr) stand = Find(kNear, character);
    if (stand != nullptr) {
      if (const char byte = LineDrawingByte(lineDrawingPairs, stand->LineDrawing)) {
        glyph = {std::string(1, byte), true, graphic};
      } else {
        glyph.Bytes = std::string(1, stand->Plain);
      }
      continue;
    }
    glyph.Bytes.assign(1, '?');
  }
}

}  // namespace terminal
