// The bytes that show each of the 256 character codes on one terminal: the
// terminal's line-drawing set where it has the character (one byte a cell),
// else the character in the terminal's code set (UTF-8, KOI8-R, CP1251,
// ISO-8859-5, CP866, ...), else a line-drawing or plain stand-in (a double
// frame as a single one, shades as '#' or a blank), never bytes that the
// terminal would show as something else.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace terminal {

struct Glyph {
  std::string Bytes;
  bool LineDrawing = false;  // to be sent inside the line-drawing set
  bool Graphic = false;      // a frame, block or shade, whatever it is sent as
};

class GlyphSet {
 public:
  // `glyphOf` gives the Unicode character of each code; `codeset` is the
  // terminal's code set as nl_langinfo(CODESET) names it ("" or the C
  // locale's ASCII taken as UTF-8); `lineDrawingPairs` the terminfo acsc
  // string ("" when the terminal has no line-drawing set).
  GlyphSet(const std::function<char32_t(unsigned char)>& glyphOf, std::string_view codeset,
           std::string_view lineDrawingPairs);

  const Glyph& operator[](unsigned char code) const { return glyphs_[code]; }

 private:
  std::array<Glyph, 256> glyphs_;
};

}  // namespace terminal
