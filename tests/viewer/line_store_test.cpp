/*
 * Checks how a text file becomes the lines of a store, and what the store holds when a load is cut
 * short or fails. Each test writes bytes to a file in a temporary folder, loads them into the
 * fixture's one store and compares the lines read back. Because that store is reused within a
 * test, later loads also check that nothing from earlier ones remains.
 */
#include "viewer/line_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temporary_folder.h"
#include "text/cp866.h"

namespace {

std::vector<std::string> Lines(const LineStore& store) {
  std::vector<std::string> lines;
  for (int i = 0; i < store.LineCount(); ++i) lines.emplace_back(store.Line(i));
  return lines;
}

// `count` lines "1", "2", ... each ended with CR LF.
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(i) + "\r\n";
  return text;
}

class LineStoreTest : public testing::Test {
 protected:
  // Loads `bytes` from a file into the store.
  void Load(const std::string& bytes) {
    WriteBytes(file_, bytes);
    EXPECT_EQ(LoadLines(store_, file_), std::nullopt);
  }

  // Must stay declared before file_, whose initializer calls folder_.File().
  TemporaryFolder folder_;
  const std::string file_ = folder_.File("text");
  LineStore store_;
};

TEST_F(LineStoreTest, LineEndsAndTheEndOfTheText) {
  // Of these 300 characters the last 45 are dropped, not carried over: the line after it is
  // "next".
  const std::string longLine(300, 'x');
  const struct {
    const char* What;
    std::string Bytes;
    std::vector<std::string> Lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF at the end gives no further line", "a\r\nb\r\n", {"a", "b"}},
      {"CR alone ends a line, the last one needs no end", "a\rb", {"a", "b"}},
      {"LF alone is a character", "a\nb\r\n", {"a\nb"}},
      {"empty lines hold nothing", "a\r\n\r\n\rb", {"a", "", "", "b"}},
      {"byte 26 ends the text",
       "ab\r\ncd\x1A"
       "ef\r\ngh\r\n",
       {"ab", "cd"}},
      {"byte 26 first",
       "\x1A"
       "ab\r\n",
       {}},
      {"a long line keeps 255 characters",
       longLine + "\r\nnext",
       {longLine.substr(0, 255), "next"}},
      {"code page 866 bytes as they are", Cp866("Отчёт\t1") + "\r\n", {Cp866("Отчёт\t1")}},
  };
  for (const auto& c : cases) {
    // Names the case in a failure message, since all cases share the same checks.
    SCOPED_TRACE(c.What);
    Load(c.Bytes);
    EXPECT_EQ(Lines(store_), c.Lines);
  }
}

TEST_F(LineStoreTest, AtMost700LinesAreHeld) {
  Load(NumberedLines(700));
  // Stops the test on a wrong count, before index 699, the 700th line, is read.
  ASSERT_EQ(store_.LineCount(), 700);
  EXPECT_EQ(store_.Line(699), "700");

  Load(NumberedLines(701));
  ASSERT_EQ(store_.LineCount(), 700);
  EXPECT_EQ(store_.Line(699), "700");

  // A shorter file after a longer one leaves none of the longer one's lines.
  Load("a\r\n\r\nc\r\n");
  // The empty second line must replace the "2" held there before.
  EXPECT_EQ(Lines(store_), (std::vector<std::string>{"a", "", "c"}));
}

TEST_F(LineStoreTest, AFileThatCannotBeReadKeepsTheStore) {
  Load("kept\r\n");
  const std::string missing = folder_.File("missing");
  EXPECT_EQ(LoadLines(store_, missing),
            (ErrorTexts{Cp866("Ошибка открытия файла"), "~\"" + missing + "\"~"}));
  EXPECT_EQ(Lines(store_), std::vector<std::string>{"kept"});

  // A folder is no text file: it does not open, and the store keeps its lines.
  EXPECT_EQ(LoadLines(store_, folder_.File("")),
            (ErrorTexts{Cp866("Ошибка открытия файла"), "~\"" + folder_.File("") + "\"~"}));
  EXPECT_EQ(Lines(store_), std::vector<std::string>{"kept"});
}

}  // namespace
