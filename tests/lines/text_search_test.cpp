/*
 * Tests FindText, which looks from a line and column on for a text, without regard to case, and
 * gives the line, column and length of the first place or nothing. A small report covers the rules
 * within and between lines, and a file of three pieces covers the borders of reading. Both go
 * through OpenLines and search without waiting for the count first.
 */
#include "lines/text_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/temporary_folder.h"
#include "text/cp866.h"

namespace {

TEST(FindText, NextPlaceHoldingTheTextFromAPlaceOn) {
  TemporaryFolder folder;
  const std::string name = folder.File("report");
  // In code page 866 a letter is one byte, so the columns and lengths expected below count
  // characters and bytes alike.
  WriteBytes(name, Cp866("Аппарат A-1\r\nремонт\r\nТекущий РЕМОНТ\r\n") + std::string(200, ' ') +
                       Cp866("ремонт\r\n") + std::string(300, '.') +
                       Cp866("ремонт и Ремонт\nхвост\x1A скрыто\r\n"));
  auto opened = OpenLines(name);
  // Refers to the index owned by opened, which therefore has to outlive the searches.
  const LineIndex& lines = *std::get<std::unique_ptr<LineIndex>>(opened);
  const struct {
    std::string Text;
    int Line;
    int Column;
    std::optional<FoundText> Found;
  } cases[] = {
      {Cp866("Ремонт"), 0, 0, FoundText{1, 0, 6}},
      {Cp866("ремонт"), 2, 0, FoundText{2, 8, 6}},
      {Cp866("ремонт"), 3, 0, FoundText{3, 200, 6}},    // whole lines, past the columns shown
      {Cp866("ремонт"), 4, 0, FoundText{4, 300, 6}},    // past the characters kept
      {Cp866("ремонт"), 4, 301, FoundText{4, 309, 6}},  // a further place in the same line
      {Cp866("ремонт"), 4, 310, std::nullopt},
      {"a-1", 0, 0, FoundText{0, 8, 3}},
      {"a-1", 0, 9, std::nullopt},
      {Cp866("1р"), 0, 0, std::nullopt},  // no place runs over a line end
      {Cp866("хвост"), 0, 0, FoundText{5, 0, 5}},
      {Cp866("скрыто"), 0, 0, std::nullopt},  // after byte 26
      {"", 0, 0, std::nullopt},
      {"\r\n", 0, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Cp866ToUtf8(c.Text) + " from " + std::to_string(c.Line) + ":" +
                 std::to_string(c.Column));
    EXPECT_EQ(FindText(lines, c.Line, c.Column, c.Text), c.Found);
  }
}

// A file read in many pieces: a place split between two of them, at the
// very end of the file, or past the lines shown.
TEST(FindText, PlacesAnywhereInALargeFile) {
  constexpr std::size_t kPiece = 1024 * 1024;
  const std::string wanted = Cp866("искомое");
  std::string bytes;
  while (bytes.size() < 3 * kPiece) bytes += std::string(98, '.') + "\r\n";
  const std::size_t split = kPiece - 3;
  bytes.replace(split, wanted.size(), Cp866("ИскОмое"));
  // Takes the place of the final CR LF, so the text starts at column 98 and the last line has no
  // line end.
  bytes.replace(bytes.size() - 2, 2, Cp866("искомое"));
  TemporaryFolder folder;
  const std::string name = folder.File("large");
  WriteBytes(name, bytes);
  // The seven letters replaced two bytes, so the size is five over a multiple of 100, which the
  // division drops.
  const int lastLine = static_cast<int>(bytes.size() / 100) - 1;
  const struct {
    int MaxLines;
    int From;
    std::optional<FoundText> Found;
  } cases[] = {
      {LineIndex::kMaxLines, 0,
       FoundText{static_cast<int>(split / 100), static_cast<int>(split % 100), 7}},
      {LineIndex::kMaxLines, 20000, FoundText{lastLine, 98, 7}},
      {static_cast<int>(split / 100), 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.MaxLines);
    auto opened = OpenLines(name, c.MaxLines);
    EXPECT_EQ(FindText(*std::get<std::unique_ptr<LineIndex>>(opened), c.From, 0, wanted), c.Found);
  }
}

}  // namespace
