/*
 * These tests drive a text reader and a text writer through real files in a temporary folder and
 * compare the results byte for byte. The reader is checked for line splitting, number reading and
 * file names. An error stays pending until TakeIoError returns and clears it, and number reads
 * give 0 in the meantime. The writer is checked for its CR LF output, for failures that show up at
 * Close, and for a safe mode that leaves the old file alone unless Close succeeds.
 */
#include "files/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temporary_folder.h"
#include "text/cp866.h"

namespace {

// Each line is cut to its first `keep` characters. The loop relies on AtEnd being true for an
// empty text, which must give no lines rather than one empty line.
std::vector<std::string> LinesOf(const std::string& path, std::size_t keep) {
  TextFileReader file(path);
  std::vector<std::string> lines;
  while (!file.AtEnd()) lines.push_back(file.ReadLine(keep));
  return lines;
}

TEST(TextFileReader, LineEndsAndTheEndOfTextMark) {
  const struct {
    std::string Bytes;
    std::vector<std::string> Lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},            // CR alone ends a line
      {"a\nb\nc\n", {"a", "b", "c"}},  // and so does LF alone
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\r\nb", {"a", "", "b"}},  // only the LF right after a CR belongs to it
      {"a\r\n\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"ab\x1A"
       "cd\r\n",
       {"ab"}},  // byte 26 ends the text
      {"\x1A", {}},
      {"", {}},
      {"abcdef\r\nxy", {"abc", "xy"}},  // the rest of a long line is passed over
      {"\xA0\xAF\xE0\r\n", {"\xA0\xAF\xE0"}},
  };
  TemporaryFolder folder;
  for (const auto& c : cases) {
    WriteBytes(folder.File("lines"), c.Bytes);
    // With 3 characters kept, "abcdef" comes back as "abc", and the next read must start at "xy",
    // not at "def".
    EXPECT_EQ(LinesOf(folder.File("lines"), 3), c.Lines) << c.Bytes;
  }
}

TEST(TextFileReader, LineEndAcrossTheReadBuffer) {
  TemporaryFolder folder;
  // These 65,535 letters put the CR at the last byte of the first 64 KiB and its LF at the first
  // byte after them. A reader that forgot the CR at that border would return an extra empty line
  // before "b".
  const std::string longLine(64 * 1024 - 1, 'a');
  WriteBytes(folder.File("long"), longLine + "\r\nb\r" + longLine + "\r\n");
  EXPECT_EQ(LinesOf(folder.File("long"), 1 << 20),
            (std::vector<std::string>{longLine, "b", longLine}));
}

TEST(TextFileReader, MissingFileReadsNothingUntilTheErrorIsTaken) {
  TemporaryFolder folder;
  TextFileReader file(folder.File("missing"));
  EXPECT_FALSE(file.IsOpen());
  // AtEnd must be true for a file that did not open, or a loop like the one in LinesOf would never
  // finish.
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(ReadInteger(file), 0);
  EXPECT_EQ(file.ReadLine(10), "");
  EXPECT_EQ(file.TakeIoError(), kIoFileNotFound);
  EXPECT_EQ(file.PendingIoError(), 0);
}

TEST(TextFileReader, ReadsFileNamesInCodePage866) {
  TemporaryFolder folder;
  WriteBytes(folder.File("план.dat"), "7\r\n");
  // The whole path goes to the reader in code page 866, while WriteBytes made the file under the
  // UTF-8 name, so the file is found only if the reader converts the name back.
  TextFileReader file(Cp866(folder.File("план.dat")));
  EXPECT_EQ(ReadInteger(file), 7);
  EXPECT_EQ(file.PendingIoError(), 0);
}

// One read of a number and the value it must give.
struct NumberRead {
  bool Integer;
  // Real holds the expected value of both kinds of read, so one comparison serves the whole table.
  Real Value;
};
constexpr NumberRead IntegerRead(std::int32_t value) { return {true, static_cast<Real>(value)}; }
constexpr NumberRead RealRead(Real value) { return {false, value}; }

TEST(ReadNumbers, Table) {
  const struct {
    std::string Bytes;
    std::vector<NumberRead> Reads;
    int PendingError;  // after the reads
  } cases[] = {
      // The end of the file is no error.
      {"  3  2 24.00\r\n1.5E+01",
       {IntegerRead(3), IntegerRead(2), RealRead(24), RealRead(15), RealRead(0)},
       0},
      // Any control character separates; byte 26 ends the text.
      {"\t7\x01\x0B\n8\r\r\n  -2.5\x1A 9",
       {IntegerRead(7), IntegerRead(8), RealRead(-2.5), IntegerRead(0)},
       0},
      // A run longer than 32 or 64 characters leaves its rest for the next read.
      {std::string(32, '0') + "123 " + std::string(64, '0') + "4.5",
       {IntegerRead(0), IntegerRead(123), RealRead(0), RealRead(4.5)},
       0},
      // A malformed run gives 0, and every read after it too.
      {"24.0x 5 6", {RealRead(0), IntegerRead(0), RealRead(0)}, kIoMalformedNumber},
      {"12\xA0", {IntegerRead(0)}, kIoMalformedNumber},
      {"1.5", {IntegerRead(0)}, kIoMalformedNumber},
      {"2,5", {RealRead(0)}, kIoMalformedNumber},
      {"1e64", {RealRead(0)}, kIoMalformedNumber},
      {"--1", {RealRead(0)}, kIoMalformedNumber},
  };
  TemporaryFolder folder;
  for (const auto& c : cases) {
    WriteBytes(folder.File("numbers"), c.Bytes);
    // A new reader for each case keeps one case's pending error from turning the next case's reads
    // into 0.
    TextFileReader file(folder.File("numbers"));
    for (const NumberRead& read : c.Reads) {
      const Real value = read.Integer ? ReadInteger(file) : ReadReal(file);
      EXPECT_EQ(value, read.Value) << c.Bytes;
    }
    EXPECT_EQ(file.PendingIoError(), c.PendingError) << c.Bytes;
  }
}

TEST(ReadNumbers, ReadingGoesOnAfterTheErrorIsTaken) {
  TemporaryFolder folder;
  WriteBytes(folder.File("bad"), "24.0x 5");
  TextFileReader file(folder.File("bad"));
  EXPECT_EQ(ReadReal(file), 0);
  // The pending error makes this read give 0 without using up the "5", which the read after
  // TakeIoError still finds.
  EXPECT_EQ(ReadInteger(file), 0);
  EXPECT_EQ(file.TakeIoError(), kIoMalformedNumber);
  EXPECT_EQ(ReadInteger(file), 5);  // the malformed run was taken whole
  EXPECT_EQ(file.PendingIoError(), 0);
}

TEST(TextFileWriter, WritesBytesWithCrLfLineEnds) {
  TemporaryFolder folder;
  std::string expected;
  {
    TextFileWriter file(Cp866(folder.File("отчет.rez")));
    ASSERT_TRUE(file.IsOpen());
    // More than the buffer holds, in small pieces, in whole lines and in one
    // large piece.
    for (int i = 0; i < 200000; ++i) {
      const std::string row = "row " + std::string(1, static_cast<char>('0' + i % 10));
      // Even rows go out as one string and odd rows in pieces, through both the string and the
      // single character forms of Write. Both must give the same 7 bytes, such as "row 3" with CR
      // LF, so 200,000 rows make 1,400,000 bytes before the large block.
      if (i % 2 == 0) {
        file.Write(row);
        file.EndLine();
      } else {
        file.Write("row ");
        file.Write(static_cast<char>('0' + i % 10));
        file.EndLine();
      }
      expected += row + "\r\n";
    }
    const std::string block(3 << 20, '\xA0');
    file.Write(block);
    expected += block;
    EXPECT_TRUE(file.Close());
  }
  EXPECT_EQ(ReadBytes(folder.File("отчет.rez")), expected);
}

TEST(TextFileWriter, FailuresAreReportedOnClose) {
  TemporaryFolder folder;
  for (const auto mode : {TextFileWriter::Mode::Replace, TextFileWriter::Mode::ReplaceSafely}) {
    TextFileWriter missingFolder(folder.File("missing/plan.dat"), mode);
    EXPECT_FALSE(missingFolder.IsOpen());
    // Writing to a file that did not open must be harmless. The error of the failed opening is
    // still there to be taken after Close.
    missingFolder.Write("x");
    EXPECT_FALSE(missingFolder.Close());
    EXPECT_EQ(missingFolder.TakeIoError(), kIoPathNotFound);

    TextFileWriter emptyName("", mode);
    EXPECT_FALSE(emptyName.Close());
  }
  EXPECT_TRUE(folder.Entries().empty());

  // The file is opened before the limit is set, so the error expected below comes from writing and
  // not from opening.
  TextFileWriter fullDisk(folder.File("full"));
  ASSERT_TRUE(fullDisk.IsOpen());
  {
    FileSizeLimit limit(2);
    fullDisk.Write("text");
    EXPECT_FALSE(fullDisk.Close());
  }
  EXPECT_EQ(fullDisk.PendingIoError(), kIoWriteFault);
}

TEST(TextFileWriter, SafeReplacementKeepsTheOldFileOnAnyFailure) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  const std::string old = "  1  0  24.00 \r\n";
  WriteBytes(name, old);
  {
    TextFileWriter file(name, TextFileWriter::Mode::ReplaceSafely);
    FileSizeLimit limit(8);
    file.Write(std::string(100, 'x'));
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(file.PendingIoError(), kIoWriteFault);
  }
  {
    // The error was taken and writing went on: the text is still incomplete.
    TextFileWriter file(name, TextFileWriter::Mode::ReplaceSafely);
    {
      FileSizeLimit limit(8);
      file.Write(std::string(2 << 20, 'x'));
    }
    // Taking the error clears the pending code, so Close has to know by other means that part of
    // the text was lost. Otherwise it would put an incomplete file in place of the old one.
    file.TakeIoError();
    file.Write("rest");
    EXPECT_FALSE(file.Close());
  }
  {
    // The writer is destroyed without Close, which must drop the new text and leave the old file.
    TextFileWriter unfinished(name, TextFileWriter::Mode::ReplaceSafely);
    unfinished.Write("never closed");
  }
  EXPECT_EQ(ReadBytes(name), old);
  // The plan must be the only entry, so none of the three failed attempts may leave a working file
  // behind.
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"plan.dat"});
}

TEST(TextFileWriter, SafeReplacementKeepsThePermissionBits) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  WriteBytes(name, "old");
  chmod(name.c_str(), 0640);
  TextFileWriter file(name, TextFileWriter::Mode::ReplaceSafely);
  file.Write("new");
  file.EndLine();
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(ReadBytes(name), "new\r\n");
  struct stat status;
  ASSERT_EQ(stat(name.c_str(), &status), 0);
  // The mask drops the file type from st_mode and keeps the permission bits together with the
  // set-id and sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"plan.dat"});
}

}  // namespace
