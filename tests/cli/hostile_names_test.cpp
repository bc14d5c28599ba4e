// Names that are terminal commands (a window title, a screen switch) and
// code page 866 letters that are controls to a terminal (Ы is 0x9B, CSI):
// whatever leaves for a terminal, standard error or an SVG shows them as
// visible escapes; files and pipes keep the bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plant/data_file.h"
#include "program_run.h"
#include "text/cp866.h"

namespace {

const std::string kRetitle = "\x1b]2;OWNED\x07";
const std::string kSwitchScreens = "\x1b[?1049h";
const std::string kRetitleShown = "\\x1B]2;OWNED\\x07";
const std::string kSwitchShown = "\\x1B[?1049h";

// The sample plant with the two names, and a letter that code page 866 puts on a terminal control.
PlantData HostilePlant() {
  PlantData plant;
  EXPECT_EQ(ReadDataFile(plant, BATCHPLAN_SOURCE_DIR "/examples/plant/sample.dat"), std::nullopt);
  plant.ProductNames[1] = PadToWidth(kRetitle, kProductNameWidth);
  plant.ProductNames[2] = PadToWidth(Cp866("Ыэ"), kProductNameWidth);
  plant.ApparatusNames[1] = PadToWidth(kSwitchScreens, kApparatusNameWidth);
  return plant;
}

// Only text a terminal shows as it is: valid UTF-8 without controls but the line breaks.
::testing::AssertionResult SafeForATerminal(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(std::string_view(text).substr(at));
    if (!decoded) return ::testing::AssertionFailure() << "no UTF-8 at " << at;
    const char32_t c = decoded->Character;
    if ((c < 0x20 && c != '\n' && c != '\r' && c != '\t') || (c >= 0x7F && c <= 0x9F))
      return ::testing::AssertionFailure()
             << "control " << static_cast<unsigned>(c) << " at " << at;
    at += static_cast<std::size_t>(decoded->Length);
  }
  return ::testing::AssertionSuccess();
}

TEST(HostileNames, ResultsOnATerminalShowThemAsEscapes) {
  ProgramRunner program;
  ASSERT_EQ(WriteDataFile(HostilePlant(), "plant.dat"), std::nullopt);
  const struct {
    std::string Arguments;
    std::string Shown;  // a piece of what the terminal gets
  } cases[] = {
      {"show plant.dat", kRetitleShown},
      {"schedule plant.dat -o -", kSwitchShown},  // code page 866 bytes as UTF-8
      {"calendar plant.dat -o - --format text", "Ыэ"},
      {"schedule plant.dat -o - --format utf8", kSwitchShown},
      {"calendar plant.dat -o - --format csv", kRetitleShown},
      {"calendar plant.dat -o - --format json", "\\u001b]2;OWNED\\u0007"},
      {"chart plant.dat -o -", kRetitleShown},
      {"plant plant.dat --to-json -o -", "\\u001b[?1049h"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const ProgramRun run = program.RunOnTerminal(c.Arguments);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(SafeForATerminal(run.Out));
    EXPECT_NE(run.Out.find(c.Shown), std::string::npos) << run.Out.substr(0, 2000);
  }
  // The data file from its JSON form, on a terminal: in UTF-8, the names escaped.
  EXPECT_EQ(program.Run("plant plant.dat --to-json -o plant.json").Status, 0);
  const ProgramRun dat = program.RunOnTerminal("plant plant.json --to-dat -o -");
  EXPECT_EQ(dat.Status, 0) << dat.Err;
  EXPECT_TRUE(SafeForATerminal(dat.Out));
  EXPECT_EQ(dat.Out.rfind("  3  2  20.00 " + kRetitleShown, 0), 0u) << dat.Out;
}

TEST(HostileNames, FilesAndPipesKeepTheBytes) {
  ProgramRunner program;
  ASSERT_EQ(WriteDataFile(HostilePlant(), "plant.dat"), std::nullopt);
  EXPECT_EQ(program.Run("schedule plant.dat -o plant.rez").Status, 0);
  EXPECT_NE(ReadBytes("plant.rez").find(kSwitchScreens), std::string::npos);
  EXPECT_EQ(program.Run("calendar plant.dat -o plant.csv --format csv").Status, 0);
  EXPECT_NE(ReadBytes("plant.csv").find(kRetitle), std::string::npos);
  const ProgramRun piped = program.Run("calendar plant.dat -o - --format utf8");
  EXPECT_NE(piped.Out.find(kRetitle), std::string::npos);
  EXPECT_NE(program.Run("show plant.dat").Out.find(kSwitchScreens), std::string::npos);
  const ProgramRun text = program.Run("calendar plant.dat -o - --format text");
  EXPECT_NE(text.Out.find(Cp866("Ыэ")), std::string::npos);
}

// The SVG, a file or not, is well-formed XML: a control character is no
// character of it, so the names show it as an escape.
TEST(HostileNames, TheChartShowsThemAsEscapes) {
  ProgramRunner program;
  ASSERT_EQ(WriteDataFile(HostilePlant(), "plant.dat"), std::nullopt);
  EXPECT_EQ(program.Run("chart plant.dat").Status, 0);
  const std::string svg = ReadBytes("plant.svg");
  EXPECT_TRUE(SafeForATerminal(svg));
  EXPECT_NE(svg.find(">" + kRetitleShown + "</text>"), std::string::npos);
  EXPECT_NE(svg.find(">" + kSwitchShown + "</text>"), std::string::npos);
  EXPECT_EQ(std::system("python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' "
                        "plant.svg"),
            0);
}

// Every message that quotes a name, a file or a word of the command line
// shows its controls as escapes, whatever standard error goes to.
TEST(HostileNames, MessagesShowThemAsEscapes) {
  ProgramRunner program;
  PlantData plant = HostilePlant();
  plant.Products[1].BatchSize = 0;
  plant.Apparatus[1].RepairPeriod = 0;
  ASSERT_EQ(WriteDataFile(plant, "plant.dat"), std::nullopt);
  WriteBytes("plant.json", "{\"\\u001b[?1049h\": 1}");
  const struct {
    std::string Arguments;
    std::string Err;
  } cases[] = {
      {"check plant.dat", kRetitleShown},
      {"check plant.dat", kSwitchShown},
      {"schedule plant.dat", kRetitleShown},
      {"plant plant.json --to-dat -o x.dat", kSwitchShown},
      {"check " + ProgramRunner::Quoted(kRetitle + ".dat"), kRetitleShown},
      {"check plant.dat --" + ProgramRunner::Quoted(kSwitchScreens), kSwitchShown},
      {ProgramRunner::Quoted(kRetitle), kRetitleShown},
      {"check " + ProgramRunner::Quoted("\x9b"
                                        "1.dat"),
       "\\x9B1.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const ProgramRun run = program.Run(c.Arguments);
    EXPECT_NE(run.Status, 0);
    EXPECT_TRUE(SafeForATerminal(run.Err));
    EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
  }
}

}  // namespace
