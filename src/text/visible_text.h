// Text that leaves the program for a terminal or a document made safe to
// show: a control character (C0, DEL, C1) would move the cursor, retitle the
// window or switch screens, and XML forbids most of them, so each one is
// shown as a visible escape, "\x1B" for a byte and "\u009B" for a C1
// character, and so is each byte that is no part of a valid UTF-8 character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class LineBreaks {
  Escaped,  // a name, a message: every control character escaped
  Kept,     // a document: line feeds, tabs and a carriage return before a line feed stay
};

// Appends the safe form of `utf8` to `out`; the number of bytes of `utf8`
// taken. All of them, unless `moreFollows`: then an incomplete character or a
// carriage return at the very end is left for the call with the text that
// follows.
std::size_t AppendVisible(std::string& out, std::string_view utf8, LineBreaks lineBreaks,
                          bool moreFollows = false);

// The safe form of a whole name or message, every control character escaped.
std::string VisibleText(std::string_view utf8);

// The safe form of a UTF-8 name as code page 866 text for the screen: as
// VisibleText, and each character that code page 866 has no form for as
// "\u00E9" (five hex digits and more as "\U0001F600").
std::string VisibleCp866(std::string_view utf8);
