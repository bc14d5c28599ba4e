// The Unicode glyph that the classic PC text screen shows for a code page 866
// byte: the control range 0x00..0x1F and 0x7F have pictures there (arrows,
// card suits, the house), the rest is the code page's own character. Both
// back ends use it for output.
#pragma once

namespace tui {

char32_t ScreenGlyph(unsigned char byte);

}  // namespace tui
