#include "text/visible_text.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp866.h"

namespace {

TEST(VisibleText, ControlsAndBrokenBytesBecomeEscapes) {
  const struct {
    std::string Text;
    std::string Escaped;  // names and messages
    std::string Kept;     // documents
  } cases[] = {
      {"Реактор №1", "Реактор №1", "Реактор №1"},
      {"\x1b]2;OWNED\x07", "\\x1B]2;OWNED\\x07", "\\x1B]2;OWNED\\x07"},
      {"\x1b[?1049h", "\\x1B[?1049h", "\\x1B[?1049h"},
      {std::string("a\0b\x7f", 4), "a\\x00b\\x7F", "a\\x00b\\x7F"},
      {"\xc2\x9b"
       "1m \xc2\x9d",
       "\\u009B1m \\u009D", "\\u009B1m \\u009D"},
      {"\x9b\x9d\xff", "\\x9B\\x9D\\xFF", "\\x9B\\x9D\\xFF"},  // code page 866 Ы, Э and no UTF-8
      {"\xd0", "\\xD0", "\\xD0"},                              // a cut character at the end
      {"a\tb\r\nc\nd\re", "a\\x09b\\x0D\\x0Ac\\x0Ad\\x0De", "a\tb\r\nc\nd\\x0De"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(VisibleText(c.Text), c.Escaped);
    std::string kept;
    EXPECT_EQ(AppendVisible(kept, c.Text, LineBreaks::Kept), c.Text.size());
    EXPECT_EQ(kept, c.Kept);
  }
}

// A text given in pieces comes out as the whole would, wherever it is cut.
TEST(VisibleText, PiecesCutAnywhereGiveTheSameText) {
  const std::string text = "Ыш\r\n\x1b[2J€\xc2\x9b\r";
  std::string whole;
  AppendVisible(whole, text, LineBreaks::Kept);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    SCOPED_TRACE(cut);
    std::string out;
    std::string rest(text.substr(0, cut));
    rest.erase(0, AppendVisible(out, rest, LineBreaks::Kept, true));
    rest += text.substr(cut);
    AppendVisible(out, rest, LineBreaks::Kept);
    EXPECT_EQ(out, whole);
  }
}

// A name for the screen in code page 866: what the code page has stays,
// the rest as escapes.
TEST(VisibleText, Cp866FormKeepsWhatTheCodePageHas) {
  const struct {
    std::string Utf8;
    std::string Cp866Bytes;
  } cases[] = {
      {"План №1", Cp866("План №1")},
      {"caf\xc3\xa9", "caf\\u00E9"},
      {"\xf0\x9f\x98\x80", "\\U0001F600"},
      {"bell\x07", "bell\\x07"},
      {"\xff", "\\xFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleCp866(c.Utf8), c.Cp866Bytes) << c.Utf8;
}

}  // namespace
