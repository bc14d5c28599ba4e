/*
 * Tests how a file is divided into lines: what ends a line or the text, how many lines are kept
 * and which names are refused. The fixture writes bytes to a file in its own temporary folder and
 * opens it through OpenLines, which gives an index or a Fault. Lines waits for the count and
 * copies the lines out for comparing. Long runs are checked against LinesByTheRule, a slow second
 * reckoning that shares no code with the index.
 */
#include "lines/line_index.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temporary_folder.h"
#include "text/cp866.h"

namespace {

// Waits first, because the known count may still be growing and the loop would stop early. The
// lines are copied into strings, so the result does not depend on the index.
std::vector<std::string> Lines(LineIndex& index) {
  index.WaitUntilCounted();
  std::vector<std::string> lines;
  for (int i = 0; i < index.KnownLineCount(); ++i) lines.emplace_back(index.Line(i));
  return lines;
}

class LineIndexTest : public testing::Test {
 protected:
  // If a Fault came back, the EXPECT records it and std::get then throws, so the test stops here.
  std::unique_ptr<LineIndex> Open(const std::string& bytes, int maxLines = LineIndex::kMaxLines) {
    WriteBytes(file_, bytes);
    auto opened = OpenLines(file_, maxLines);
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<LineIndex>>(opened));
    return std::move(std::get<std::unique_ptr<LineIndex>>(opened));
  }

  // Must stay declared before file_, whose initializer calls folder_.File: members are initialized
  // in the order of declaration.
  TemporaryFolder folder_;
  const std::string file_ = folder_.File("text");
};

TEST_F(LineIndexTest, LineEndsAndTheEndOfTheText) {
  const std::string longLine(300, 'x');
  const struct {
    const char* What;
    // A literal is split after \x1A where a hex digit follows, since "\x1Aef" would be read as one
    // escape.
    std::string Bytes;
    std::vector<std::string> Lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF at the end gives no further line", "a\r\nb\r\n", {"a", "b"}},
      {"CR alone ends a line, the last one needs no end", "a\rb", {"a", "b"}},
      {"LF alone ends a line", "a\nb\n", {"a", "b"}},
      {"mixed line ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"LF then CR are two line ends", "a\n\rb", {"a", "", "b"}},
      {"empty lines", "a\r\n\r\n\r\n\nb", {"a", "", "", "", "b"}},
      {"byte 26 ends the text",
       "ab\r\ncd\x1A"
       "ef\r\ngh\r\n",
       {"ab", "cd"}},
      {"byte 26 first",
       "\x1A"
       "ab\r\n",
       {}},
      {"byte 26 after a line end", "ab\r\n\x1A", {"ab"}},
      {"a long line keeps 255 characters",
       longLine + "\r\nnext",
       {longLine.substr(0, 255), "next"}},
      {"code page 866 bytes as they are", Cp866("Отчёт\t1") + "\r\n", {Cp866("Отчёт\t1")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    auto index = Open(c.Bytes);
    EXPECT_EQ(Lines(*index), c.Lines);
    EXPECT_FALSE(index->CutOff());
    EXPECT_FALSE(index->ReadFailed());
  }
}

// A file much larger than what is counted at opening, with line ends of
// every kind, one CR LF split between the first two pieces the file is read
// in, read in any order: every line is the one written.
TEST_F(LineIndexTest, LargeFileReadInAnyOrder) {
  constexpr std::size_t kPiece = 1024 * 1024;
  const char* ends[] = {"\r\n", "\n", "\r"};
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; bytes.size() < 40 * kPiece; ++i) {
    // The changing length moves the line ends about. The leading digits keep a lone CR from
    // meeting an LF of the next line.
    std::string line = std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), '.');
    if (i % 1000 == 999) line += std::string(400, 'w');  // cut at 255
    std::string end = ends[i % 3];
    // Taken once, by the line that reaches the end of the first piece. With 1048500 bytes written
    // it gets 1048576 - 1 - 1048500 = 75 characters, so the CR is the last byte of the first piece
    // and the LF the first of the second.
    if (bytes.size() < kPiece && bytes.size() + line.size() + 2 >= kPiece) {
      line.resize(kPiece - 1 - bytes.size(), '-');
      end = "\r\n";
    }
    bytes += line + end;
    expected.push_back(line.substr(0, 255));
  }
  ASSERT_EQ(bytes.substr(kPiece - 1, 2), "\r\n");
  auto index = Open(bytes);
  EXPECT_EQ(Lines(*index), expected);
  const int last = index->KnownLineCount() - 1;
  for (int i : {last, 0, 255, 256, 257, last - 256, 511, 100000, 99999, 5}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(index->Line(i), expected[static_cast<std::size_t>(i)]);
  }
}

// The lines of `bytes` by the rule, one byte at a time.
std::vector<std::string> LinesByTheRule(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\x1A'; ++i) {
    // The CR before has already ended the line, so this LF adds none: "\r\n\n" gives two lines,
    // not three.
    if (bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r') continue;
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lines.push_back(line.substr(0, 255));
      line.clear();
      open = false;
    } else {
      line += bytes[i];
      open = true;
    }
  }
  if (open) lines.push_back(line.substr(0, 255));
  return lines;
}

// Long runs of line ends of every kind, split anywhere, with byte 26 or the
// most lines shown far in: counted as the rule says.
TEST_F(LineIndexTest, LongRunsOfEveryLineEnd) {
  const struct {
    std::string Unit;
    std::size_t EndOfText;  // where byte 26 goes, 0: nowhere
    int MaxLines;
  } cases[] = {
      {"report line\r\n", 0, LineIndex::kMaxLines},
      {"a\r\r\n\n\n\rbc", 0, LineIndex::kMaxLines},
      {"\r\n\n\r\r", 30001, LineIndex::kMaxLines},
      {std::string(300, 'w') + "\r", 0, LineIndex::kMaxLines},
      {"abc\n", 0, 7001},
      {"a\r\nb\r", 40000, 9000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Unit.substr(0, 20)));
    std::string bytes;
    while (bytes.size() < 60000) bytes += c.Unit;
    // Overwrites a byte, so the size stays. In the five-byte unit 30001 falls on the LF after a
    // CR, and that CR must end the last line alone.
    if (c.EndOfText != 0) bytes[c.EndOfText] = '\x1A';
    std::vector<std::string> expected = LinesByTheRule(bytes);
    // "abc\n" gives 15000 lines against a limit of 7001. The last case has 16000 lines before byte
    // 26, so its limit of 9000 is met first.
    const bool cutOff = std::ssize(expected) > c.MaxLines;
    if (cutOff) expected.resize(static_cast<std::size_t>(c.MaxLines));
    auto index = Open(bytes, c.MaxLines);
    EXPECT_EQ(Lines(*index), expected);
    EXPECT_EQ(index->CutOff(), cutOff);
  }
}

// Cut off means that a further line exists, not that the limit is reached: three lines of three
// are not cut off, but an empty fourth is enough.
TEST_F(LineIndexTest, MoreLinesThanShownAreCutOff) {
  const struct {
    std::string Bytes;
    int Count;
    bool CutOff;
  } cases[] = {
      {"1\r\n2\r\n3\r\n", 3, false},
      {"1\r\n2\r\n3", 3, false},
      {"1\r\n2\r\n3\r\n4", 3, true},
      {"1\r\n2\r\n3\r\n\r\n", 3, true},
      {"1\r\n2\r\n3\r\n\x1A"
       "4",
       3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bytes);
    auto index = Open(c.Bytes, 3);
    index->WaitUntilCounted();
    EXPECT_EQ(index->KnownLineCount(), c.Count);
    EXPECT_EQ(index->CutOff(), c.CutOff);
  }
}

// The kind of file has to be found out without waiting or reading to the end: a plain open of a
// fifo for reading blocks until a writer comes, and /dev/zero never ends.
TEST_F(LineIndexTest, WhatIsNoRegularFileIsNotOpened) {
  const std::string fifo = folder_.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = folder_.File("zero");
  std::filesystem::create_symlink("/dev/zero", link);
  // With the system's reason, which the error box words.
  const struct {
    std::string Name;
    int SystemError;
  } cases[] = {{folder_.File("missing"), ENOENT},
               {folder_.File(""), EISDIR},
               {fifo, ENODEV},
               {link, ENODEV},
               {"/dev/null", ENODEV},
               {std::string("a\0b", 3), ENOENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto opened = OpenLines(c.Name);
    ASSERT_TRUE(std::holds_alternative<Fault>(opened));
    EXPECT_EQ(std::get<Fault>(opened), (Fault{FaultKind::OpenFile, c.Name}));
    EXPECT_EQ(std::get<Fault>(opened).SystemError, c.SystemError);
  }
}

// The window keeps what it opened: a new file under the same name changes
// nothing of it.
TEST_F(LineIndexTest, KeepsTheFileItOpened) {
  auto index = Open("old\r\n");
  // Removing the name first makes WriteBytes create another file. Writing over the old one would
  // change the very file the index holds open.
  std::filesystem::remove(file_);
  WriteBytes(file_, "new\r\nfile\r\n");
  EXPECT_EQ(Lines(*index), std::vector<std::string>{"old"});
}

}  // namespace
