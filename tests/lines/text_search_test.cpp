#include "lines/text_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/temporary_folder.h"
#include "text/cp866.h"

namespace {

TEST(FindText, NextLineHoldingTheTextFromALineOn) {
  TemporaryFolder folder;
  const std::string name = folder.File("report");
  WriteBytes(name, Cp866("Аппарат A-1\r\nремонт\r\nТекущий РЕМОНТ\r\n") + std::string(200, ' ') +
                       Cp866("ремонт\r\n"));
  auto opened = OpenLines(name);
  LineIndex& lines = *std::get<std::unique_ptr<LineIndex>>(opened);
  const struct {
    std::string Text;
    int From;
    int Columns;
    std::optional<FoundText> Found;
  } cases[] = {
      {Cp866("Ремонт"), 0, 128, FoundText{1, 0, 6}},
      {Cp866("ремонт"), 2, 128, FoundText{2, 8, 6}},
      {Cp866("ремонт"), 3, 128, std::nullopt},  // past column 128
      {Cp866("ремонт"), 3, 255, FoundText{3, 200, 6}},
      {"a-1", 0, 128, FoundText{0, 8, 3}},
      {"a-1", 1, 128, std::nullopt},
      {"", 0, 128, std::nullopt},
      {Cp866("аппарат"), 0, 5, std::nullopt},  // only the first columns are looked at
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Cp866ToUtf8(c.Text) + " from " + std::to_string(c.From));
    EXPECT_EQ(FindText(lines, c.From, c.Text, c.Columns), c.Found);
  }
}

}  // namespace
