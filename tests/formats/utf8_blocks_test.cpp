// A code page 866 text passed on in UTF-8 block by block: line ends become
// LF wherever the blocks are cut, byte 26 ends the text, and a last line
// without its end gets one.
#include "formats/utf8_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_outputs.h"
#include "text/cp866.h"

namespace {

TEST(Utf8Blocks, LineEndsAndLettersWhereverTheBlocksAreCut) {
  const struct {
    std::vector<std::string> Blocks;
    std::string Utf8;
  } cases[] = {
      {{"ab\r\ncd\r\n"}, "ab\ncd\n"},
      {{"ab\r", "\ncd\r\n"}, "ab\ncd\n"},
      {{"ab\r", "", "\ncd\r\n"}, "ab\ncd\n"},
      {{"a\rb\nc\r\r\n"}, "a\nb\nc\n\n"},
      {{"end", "\x1A", "more\r\n"}, "end\n"},
      {{"no line end"}, "no line end\n"},
      {{}, ""},
      {{Cp866("Наработка │ 12345678 ░\r\n")}, "Наработка │ 12345678 ░\n"},
      {{std::string(40, 'x') + Cp866("ё") + std::string(7, 'y') + "\r\n"},
       std::string(40, 'x') + "ё" + std::string(7, 'y') + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Utf8);
    MemoryFile file;
    Utf8Blocks utf8(file);
    for (const std::string& block : c.Blocks) EXPECT_TRUE(utf8.WriteBlock(block));
    utf8.Finish();
    EXPECT_EQ(file.Bytes, c.Utf8);
  }
}

// Every byte as the converter of the program's text converts it.
TEST(Utf8Blocks, EveryByteAsTheTextConversionHasIt) {
  std::string all;
  for (int byte = 32; byte < 256; ++byte) all += static_cast<char>(byte);
  MemoryFile file;
  Utf8Blocks utf8(file);
  utf8.WriteBlock(all);
  utf8.Finish();
  EXPECT_EQ(file.Bytes, Cp866ToUtf8(all) + "\n");
}

}  // namespace
