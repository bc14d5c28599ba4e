// The bytes the writer sends, for real terminfo entries.
#include "terminal/terminal_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace terminal {
namespace {

// A few codes of the program's code page, the rest ASCII.
char32_t TestGlyph(unsigned char code) {
  switch (code) {
    case 0x86:
      return U'Ж';
    case 0xB0:
      return U'░';
    case 0xB1:
      return U'▒';
    case 0xC4:
      return U'─';
    case 0xCD:
      return U'═';
    default:
      return code < 0x80 ? code : U'\uFFFD';
  }
}

constexpr Color kGrey = 0x07, kYellowOnBlue = 0x1E;

std::vector<Cell> CellsOf(std::string_view text, Color attr) {
  std::vector<Cell> cells;
  for (char c : text) cells.push_back({static_cast<unsigned char>(c), attr});
  return cells;
}

// A writer on a 10 x 3 screen of grey blanks that the terminal already shows.
struct Screen {
  explicit Screen(const char* term, const char* codeset = "UTF-8",
                  ColorDepth depth = ColorDepth::Cube256)
      : Writer(TerminalCaps::Load(term), GlyphSet(TestGlyph, codeset, Acsc(term)), depth) {
    Writer.Resize(10, 3);
    for (int y = 0; y < 3; ++y) Writer.Put({0, y}, CellsOf("          ", kGrey));
    Writer.Frame();
  }
  static std::string Acsc(const char* term) { return TerminalCaps::Load(term).LineDrawingPairs; }

  std::string Put(Position at, std::string_view text, Color attr = kGrey) {
    Writer.Put(at, CellsOf(text, attr));
    return Writer.Frame();
  }

  TerminalWriter Writer;
};

TEST(TerminalWriterTest, SendsOnlyTheCellsThatChanged) {
  Screen screen("xterm-256color");
  EXPECT_EQ(screen.Put({3, 1}, "x"), "\x1b[2;4Hx");
  EXPECT_EQ(screen.Put({3, 1}, "x"), "");
  // The cursor is where the last character left it: a typed character and
  // the cursor after it are one byte.
  screen.Writer.SetCursor(Position{4, 1});
  EXPECT_EQ(screen.Writer.Frame(), "\x1b[?12l\x1b[?25h");
  screen.Writer.SetCursor(Position{5, 1});
  EXPECT_EQ(screen.Put({4, 1}, "y"), "y");
  // Backspace: back, a blank, back again.
  screen.Writer.SetCursor(Position{4, 1});
  EXPECT_EQ(screen.Put({4, 1}, " "), "\b \b");
  // A short gap of unchanged cells in the same attributes is written over.
  EXPECT_EQ(screen.Put({5, 1}, "abc"), " abc\x1b[5G");
  EXPECT_EQ(screen.Put({0, 1}, "p q"), "\rp qx");
}

TEST(TerminalWriterTest, RepeatsRunsOfAsciiAndLineDrawingOnly) {
  struct Case {
    const char* Term;
    std::string Text;
    std::string Expected;
  };
  const std::string zhe = "\xD0\x96";  // Ж in UTF-8
  const Case cases[] = {
      {"xterm-256color", "aaaaaaaa", "a\x1b[7b"},
      {"xterm-256color", "aab", "aab"},  // rep is longer than two
      {"xterm-256color", "\xC4\xC4\xC4\xC4\xC4\xC4", "\x1b(0q\x1b[5b"},
      {"xterm-256color", "\x86\x86\x86\x86\x86\x86", zhe + zhe + zhe + zhe + zhe + zhe},
      {"screen-256color", "aaaaaaaa", "aaaaaaaa"},  // no rep
  };
  for (const Case& c : cases) {
    Screen screen(c.Term);
    // From the end of the first frame, waiting at the right margin of the
    // bottom row: to the start of the row above.
    const std::string up = std::string("\r") + (c.Term[0] == 'x' ? "\x1b[A" : "\x1bM");
    EXPECT_EQ(screen.Put({0, 1}, c.Text), up + c.Expected) << c.Term << " " << c.Text;
  }
}

TEST(TerminalWriterTest, KeepsAttributesAndTheLineDrawingSetAcrossFrames) {
  Screen screen("xterm-256color");
  EXPECT_EQ(screen.Put({0, 0}, "a", kYellowOnBlue), "\x1b[H\x1b[38;5;227m\x1b[48;5;19ma");
  EXPECT_EQ(screen.Put({5, 0}, "b", kYellowOnBlue), "\x1b[6Gb");
  EXPECT_EQ(screen.Put({0, 2}, "\xC4", kYellowOnBlue), "\r\n\n\x1b(0q");
  EXPECT_EQ(screen.Put({4, 2}, "\xC4", kYellowOnBlue), "\x1b[5Gq");
  EXPECT_EQ(screen.Put({6, 2}, "c", kYellowOnBlue), "\x1b[C\x1b(Bc");
  // Bold goes off only with a reset, which also ends the line-drawing set.
  screen.Put({0, 1}, "d", 0x0F);  // white: bright on 8 colours is bold
  Screen eight("xterm", "UTF-8", ColorDepth::Eight);
  EXPECT_EQ(eight.Put({0, 0}, "\xC4", 0x0F), "\x1b[H\x1b[1m\x1b(0q");
  EXPECT_EQ(eight.Put({1, 0}, "e", 0x07), "\x1b(B\x1b[m\x1b[37m\x1b[40me");
}

TEST(TerminalWriterTest, ColoursFollowTheDepth) {
  struct Case {
    const char* Term;
    ColorDepth Depth;
    std::string Expected;
  };
  const Case cases[] = {
      {"xterm-256color", ColorDepth::Cube256, "\x1b[38;5;19m\x1b[48;5;248m"},
      {"xterm-256color", ColorDepth::TrueColor, "\x1b[38;2;0;0;170m\x1b[48;2;170;170;170m"},
      // Blue on the grey does not read on every 16-colour palette: black,
      // underlined where it was a coloured text.
      {"xterm-256color", ColorDepth::Sixteen, "\x1b[4m\x1b[30m\x1b[47m"},
      {"vt100", ColorDepth::Monochrome, "\x1b[1m\x1b[7m"},  // grey surfaces reversed
  };
  for (const Case& c : cases) {
    Screen screen(c.Term, "UTF-8", c.Depth);
    const std::string bytes = screen.Put({0, 0}, "z", 0x71);
    EXPECT_EQ(bytes, "\x1b[H" + c.Expected + "z") << c.Term;
  }
}

// Red on the grey (3.1:1) is enough for a shade, whether it goes through the
// line-drawing set or as a character of the code set, but not for text.
TEST(TerminalWriterTest, ShadesNeedLessContrastThanText) {
  for (const char* codeset : {"UTF-8", "CP1251"}) {
    Screen screen("xterm-256color", codeset);
    EXPECT_TRUE(
        screen.Put({0, 0}, "\xB0\xB1", 0x74).starts_with("\x1b[H\x1b[38;5;124m\x1b[48;5;248m"))
        << codeset;
    EXPECT_EQ(screen.Put({0, 1}, "z", 0x74).find("38;5;124"), std::string::npos) << codeset;
  }
}

TEST(TerminalWriterTest, AResizeClearsAndDrawsEverything) {
  Screen screen("xterm-256color");
  screen.Writer.Resize(8, 2);
  screen.Writer.Put({0, 0}, CellsOf("abcdefgh", kGrey));
  EXPECT_EQ(screen.Writer.Frame(),
            "\x1b(B\x1b[m\x1b[H\x1b[2J\x1b[38;5;248m\x1b[48;5;16mabcdefgh\r\n \x1b[7b");
  screen.Writer.Put({0, 1}, CellsOf("xxxxxxxx", kGrey));
  EXPECT_EQ(screen.Writer.Frame(), "\rx\x1b[7b");
  // The same after another program had the terminal.
  screen.Writer.Invalidate();
  EXPECT_EQ(screen.Writer.Frame(),
            "\x1b(B\x1b[m\x1b[H\x1b[2J\x1b[38;5;248m\x1b[48;5;16mabcdefgh\r\nx\x1b[7b\x1b[?25l");
}

TEST(TerminalWriterTest, EachCodeSetGetsItsOwnBytesOrAStandIn) {
  struct Case {
    const char* Codeset;
    const char* Term;
    unsigned char Code;
    std::string Expected;
  };
  const Case cases[] = {
      {"UTF-8", "xterm-256color", 0x86, "\xD0\x96"},
      {"KOI8-R", "xterm-256color", 0x86, "\xF6"},
      {"CP1251", "xterm-256color", 0x86, "\xC6"},
      {"ISO-8859-5", "xterm-256color", 0x86, "\xB6"},
      // Code page 866 has its capitals in the C1 range, which a terminal
      // acts on: they go out as the small letters.
      {"IBM866", "xterm-256color", 0x86, "\xA6"},
      // A double line that the code set has goes out as itself ...
      {"KOI8-R", "xterm-256color", 0xCD, "\xA0"},
      {"IBM866", "xterm-256color", 0xCD, "\xCD"},
      // ... and one it lacks as a single line of the line-drawing set, or
      // as a plain character without one.
      {"CP1251", "xterm-256color", 0xCD, "q"},
      {"CP1251", "dumb", 0xCD, "="},
      {"CP1251", "dumb", 0xB1, "#"},
      {"ISO-8859-5", "dumb", 0xB0, " "},
      {"ISO-8859-5", "dumb", 0xF0, "?"},
      // The line-drawing set comes first where it has the character.
      {"KOI8-R", "xterm-256color", 0xC4, "q"},
      {"UTF-8", "dumb", 0xC4, "\xE2\x94\x80"},
  };
  for (const Case& c : cases) {
    const GlyphSet glyphs(TestGlyph, c.Codeset, Screen::Acsc(c.Term));
    EXPECT_EQ(glyphs[c.Code].Bytes, c.Expected) << c.Codeset << " " << c.Term << " " << int{c.Code};
    EXPECT_EQ(glyphs[c.Code].LineDrawing, c.Expected == "q") << c.Codeset << " " << int{c.Code};
  }
}

TEST(TerminalWriterTest, TerminalsWithoutCursorAddressingAreKnown) {
  EXPECT_FALSE(TerminalCaps::Load("dumb").CanAddressCursor());
  EXPECT_TRUE(TerminalCaps::Load("vt100").CanAddressCursor());
  EXPECT_THROW(TerminalCaps::Load("no-such-terminal"), std::runtime_error);
}

}  // namespace
}  // namespace terminal
