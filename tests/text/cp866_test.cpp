/*
 * Converts between code page 866 and UTF-8 in both directions and folds letters to their small
 * forms. The 256 byte values are compared with iconv, while input that has no form in the code
 * page is tried by example. The folding test writes both its input and its expected text with
 * Cp866, so it leans on the literal test before it, which pins actual bytes.
 */
#include "text/cp866.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "text/folded_text.h"

namespace {

// glibc's own conversion of one byte, as the reference for our table.
std::string IconvCp866ToUtf8(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP866");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  // iconv lowers outLeft as it writes, so the difference is the length: a two-byte letter leaves 6
  // of 8.
  size_t inLeft = 1, outLeft = sizeof out;
  EXPECT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<size_t>(-1));
  iconv_close(cd);
  return std::string(out, sizeof out - outLeft);
}

TEST(Cp866, EveryByteMatchesIconvBothWays) {
  // An int, since an unsigned char would wrap from 255 to 0 and the loop would not end.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string single(1, static_cast<char>(byte));
    const std::string utf8 = Cp866ToUtf8(single);
    EXPECT_EQ(utf8, IconvCp866ToUtf8(static_cast<unsigned char>(byte))) << "byte " << byte;
    EXPECT_EQ(Utf8ToCp866(utf8), single) << "byte " << byte;
  }
}

TEST(Cp866, CharactersWithoutAFormHaveNoConversion) {
  EXPECT_EQ(UnicodeToCp866(U'€'), std::nullopt);
  EXPECT_EQ(UnicodeToCp866(U'é'), std::nullopt);
  EXPECT_EQ(Utf8ToCp866("план€"), std::nullopt);
  EXPECT_EQ(Utf8ToCp866("\xC3"), std::nullopt);      // cut sequence
  EXPECT_EQ(Utf8ToCp866("\xC0\xAF"), std::nullopt);  // overlong form
}

TEST(Cp866, LiteralsBecomeCodePage866) {
  EXPECT_EQ(Cp866("Файл"), "\x94\xA0\xA9\xAB");
  EXPECT_EQ(Cp866ToUtf8(Cp866("план.dat")), "план.dat");
}

TEST(FoldedCp866, EveryLetterInItsSmallForm) {
  EXPECT_EQ(FoldedCp866(Cp866("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")),
            Cp866("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
  EXPECT_EQ(FoldedCp866(Cp866("Report A-12 ЄЇЎ №1 ~x~")), Cp866("report a-12 єїў №1 ~x~"));
  EXPECT_EQ(FoldedCp866(Cp866("абв░▒▓")), Cp866("абв░▒▓"));  // small letters and the rest stay
}

}  // namespace
