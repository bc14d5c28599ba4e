// The program in a real terminal under each 8-bit Russian code set, its
// bytes captured as it sends them: none lies in the C1 control range (which
// a terminal acts on instead of drawing), a repeat follows only an ASCII
// character, and a dialog's title, close box and button shadow go out as the
// code set's own characters or as plain stand-ins.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/built_locale.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder.h"
#include "support/terminal_session.h"

namespace {

namespace fs = std::filesystem;

struct CodeSetCase {
  const char* Locale;
  const char* Title;     // " ОБЩИЕ СВЕДЕНИЯ " in the code set
  const char* CloseBox;  // "[■]"
  const char* Shadow;    // "▀▀▀▀▀▀▀▀▀" under a button
};

// Where the stream breaks the rules above, or "".
std::string Fault(const std::string& stream) {
  for (std::size_t i = 0; i < stream.size(); ++i) {
    const auto byte = static_cast<unsigned char>(stream[i]);
    if (byte >= 0x80 && byte <= 0x9F) return "a C1 byte at " + std::to_string(i);
    if (byte != 0x1B || stream.compare(i, 2, "\x1b[") != 0) continue;
    std::size_t end = i + 2;
    while (end < stream.size() && std::isdigit(static_cast<unsigned char>(stream[end]))) ++end;
    if (end < stream.size() && stream[end] == 'b' && end > i + 2 &&
        (i == 0 || static_cast<unsigned char>(stream[i - 1]) >= 0x80)) {
      return "a repeat of a byte that is not ASCII at " + std::to_string(i);
    }
  }
  return "";
}

// The stream without its control sequences, repeats written out: what it
// draws, in order.
std::string Drawn(const std::string& stream) {
  std::string drawn;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    if (stream.compare(i, 2, "\x1b[") == 0) {
      const std::size_t start = i += 2;
      while (i < stream.size() && (stream[i] < 0x40 || stream[i] > 0x7E)) ++i;
      if (i < stream.size() && stream[i] == 'b' && !drawn.empty()) {
        drawn.append(static_cast<std::size_t>(std::stoi(stream.substr(start, i - start))),
                     drawn.back());
      }
    } else if (stream[i] == 0x1B) {
      i += 2;  // a character set chosen: ESC ( 0, ESC ( B
    } else if (stream[i] >= 0x20 || stream[i] < 0) {
      drawn += stream[i];
    }
  }
  return drawn;
}

class CodeSetStream : public testing::TestWithParam<CodeSetCase> {};

TEST_P(CodeSetStream, SendsNoControlAsAGlyph) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const CodeSetCase& c = GetParam();
  ScratchFolder folder;
  const auto localePath = BuiltLocalePath(c.Locale, folder.Path());
  if (!localePath) GTEST_SKIP() << c.Locale << " can not be made (localedef, locales)";
  std::string environment =
      std::string("TERM=xterm-256color LANG=") + c.Locale + " LC_ALL=" + c.Locale + " ";
  if (!localePath->empty()) environment += "LOCPATH=" + TerminalSession::Quoted(*localePath) + " ";
  // The program starts once its bytes are being captured.
  TerminalSession terminal("while [ ! -e go ]; do sleep 0.05; done; env " + environment +
                               TerminalSession::Quoted(BATCHPLAN_BINARY_DIR "/src/batchplan") +
                               "; echo exit=$?; sleep 60",
                           folder.Path());
  const fs::path captured = folder.Path() / "captured";
  terminal.Capture(captured);
  WriteBytes("go", "");
  ASSERT_TRUE(terminal.WaitFor("Alt-X")) << terminal.Screen();
  terminal.Keys("F6");
  ASSERT_TRUE(terminal.WaitFor("Cancel")) << terminal.Screen();
  terminal.Keys("Escape");
  TerminalSession::PauseAfterEsc();
  ASSERT_TRUE(terminal.WaitGone("Cancel")) << terminal.Screen();
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.WaitFor("exit=")) << terminal.Screen();

  const std::string stream = ReadBytes(captured.string());
  EXPECT_EQ(Fault(stream), "") << c.Locale;
  const std::string drawn = Drawn(stream);
  for (const char* shown : {c.Title, c.CloseBox, c.Shadow}) {
    EXPECT_NE(drawn.find(shown), std::string::npos) << c.Locale << ": " << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Russian, CodeSetStream,
    testing::Values(
        // KOI8-R has ■ and ▀ only in the C1 range: stand-ins.
        CodeSetCase{"ru_RU.KOI8-R", " \xEF\xE2\xFD\xE9\xE5 \xF3\xF7\xE5\xE4\xE5\xEE\xE9\xF1 ",
                    "[#]", "---------"},
        CodeSetCase{"ru_RU.CP1251", " \xCE\xC1\xD9\xC8\xC5 \xD1\xC2\xC5\xC4\xC5\xCD\xC8\xDF ",
                    "[#]", "---------"},
        CodeSetCase{"ru_RU.ISO-8859-5", " \xBE\xB1\xC9\xB8\xB5 \xC1\xB2\xB5\xB4\xB5\xBD\xB8\xCF ",
                    "[#]", "---------"},
        // Code page 866 has its capitals in the C1 range: small letters.
        CodeSetCase{"ru_RU.IBM866", " \xAE\xA1\xE9\xA8\xA5 \xE1\xA2\xA5\xA4\xA5\xAD\xA8\xEF ",
                    "[\xFE]", "\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF"}),
    [](const testing::TestParamInfo<CodeSetCase>& param) {
      std::string name = std::string(param.param.Locale).substr(6);
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

}  // namespace
