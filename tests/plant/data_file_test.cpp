/*
 * Checks saving a plant to its data file and loading it again, byte for byte on disk and field for
 * field in memory. Most reading tests load into a plant filled with marker values, apply the
 * expected changes to a second such plant and compare the two whole, so a member touched by
 * mistake shows as well as one missed. The file has a heading line with the counts, the daily fund
 * and the product names, then the product lines, then the apparatus lines.
 */
#include "plant/data_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temporary_folder.h"
#include "text/cp866.h"

namespace {

std::string Fixture(const std::string& name) {
  return std::string(BATCHPLAN_FIXTURES) + "/plant/" + name;
}

// A plant whose every member shows whether the reader assigned it: counts 5,
// every real 7, every name "old".
PlantData Marked() {
  PlantData plant;
  plant.ApparatusCount = plant.ProductCount = 5;
  plant.DailyFund = 7;
  for (int i = 1; i <= kMaxProducts; ++i) {
    plant.ProductNames[i] = "old";
    for (int k = 1; k <= ProductRecord::kFieldCount; ++k) plant.Products[i].Field(k) = 7;
  }
  for (int i = 1; i <= kApparatusRecords; ++i) {
    // There may be more apparatus records than names, and this keeps the loop inside the table of
    // names.
    if (i <= kMaxApparatus) plant.ApparatusNames[i] = "old";
    for (int k = 1; k <= ApparatusRecord::kFieldCount; ++k) plant.Apparatus[i].Field(k) = 7;
  }
  return plant;
}

// Sets fields from number 1 on; those beyond the list keep their value. On a Marked() plant a list
// of three values leaves fields 4 and 5 at 7, which the failure cases rely on.
void SetProduct(PlantData& plant, int i, const std::string& name,
                std::initializer_list<Real> fields) {
  plant.ProductNames[i] = name;
  int k = 0;
  for (const Real field : fields) plant.Products[i].Field(++k) = field;
}

// The lists follow the length of an apparatus line, eight values and one more for each product: 8
// without products, 10 with two, 11 with three.
void SetApparatus(PlantData& plant, int i, const std::string& name,
                  std::initializer_list<Real> fields) {
  plant.ApparatusNames[i] = name;
  int k = 0;
  for (const Real field : fields) plant.Apparatus[i].Field(++k) = field;
}

// The plant of two_products.dat, its names as stored: padded or, with
// `padded` false, as a short entry would hold them.
void SetTwoProducts(PlantData& plant, bool padded = true) {
  plant.ApparatusCount = 3;
  plant.ProductCount = 2;
  plant.DailyFund = 24;
  SetProduct(plant, 1, Cp866(padded ? "Аспирин        " : "Аспирин"), {12.5, 30, 2, 1000, 0.33});
  SetProduct(plant, 2, " inner  blank  ", {123456.78, 8, 1.5, 250, 5});
  SetApparatus(plant, 1, Cp866("Р-1       "), {0, 0, 0, 0, 1500, 250, 2000, 16000, 4, 6});
  SetApparatus(plant, 2, padded ? " E 2      " : " E 2",
               {1, 2, 0, 0, 320.5, 0, 1000, 8000, 2.25, 3});
  SetApparatus(plant, 3, Cp866(padded ? "Ф3        " : "Ф3"),
               {1, 1, 2, 1, 0, 100, 500, 4000, 1, 0.5});
}

TEST(DataFile, WritesTheLayoutWithNamesPaddedAndNothingBeyondTheCounts) {
  TemporaryFolder folder;
  // The 7s and "old" names beyond the counts would show up in the bytes if the writer went too
  // far.
  PlantData plant = Marked();
  SetTwoProducts(plant, false);
  // WriteDataFile takes the name in code page 866, while the file must appear under the UTF-8 name
  // that ReadBytes uses below.
  const std::string name = Cp866(folder.File("план.dat"));
  EXPECT_EQ(WriteDataFile(plant, name), std::nullopt);
  EXPECT_EQ(ReadBytes(folder.File("план.dat")), ReadBytes(Fixture("two_products.dat")));
}

TEST(DataFile, ReadsEveryValueAndLeavesWhatLiesBeyondTheCounts) {
  PlantData plant = Marked();
  EXPECT_EQ(ReadDataFile(plant, Fixture("two_products.dat")), std::nullopt);
  // Names are expected with their padding, as the reader does not trim them.
  PlantData expected = Marked();
  SetTwoProducts(expected);
  EXPECT_EQ(plant, expected);
}

TEST(DataFile, RoundTrips) {
  PlantData twoProducts;
  SetTwoProducts(twoProducts);

  PlantData noProducts;  // apparatus lines of 8 values
  noProducts.ApparatusCount = 2;
  noProducts.DailyFund = 16;
  SetApparatus(noProducts, 1, "  A  B  C ", {1, 2, 3, 4, 5, 6, 7, 8});
  SetApparatus(noProducts, 2, Cp866("аппарат №2"), {0, 0, 0, 0, 0, 0, 0, 0});

  PlantData edges;  // blanks at every place of a name, wide and negative values
  edges.ApparatusCount = 1;
  edges.ProductCount = 3;
  edges.DailyFund = 123456.78;
  SetProduct(edges, 1, "   leading", {0.33, 123456.78, -5.5, 99999999.99, 0});
  SetProduct(edges, 2, "", {1, 2, 3, 4, 5});
  SetProduct(edges, 3, "x             y", {-0.01, 0.5, 1e6, 2, 3});
  SetApparatus(edges, 1, "", {1, 1, 3, 2, 1234567.5, 0, 0, 0, 9, 8, 7});

  TemporaryFolder folder;
  for (const PlantData* written : {&twoProducts, &noProducts, &edges}) {
    ASSERT_EQ(WriteDataFile(*written, folder.File("plan.dat")), std::nullopt);
    PlantData read;
    EXPECT_EQ(ReadDataFile(read, folder.File("plan.dat")), std::nullopt);
    PlantData expected = *written;
    // Short names come back filled with blanks to their full width, so the expected plant is
    // padded before the comparison.
    for (int i = 1; i <= expected.ProductCount; ++i)
      expected.ProductNames[i] = PadToWidth(expected.ProductNames[i], kProductNameWidth);
    for (int i = 1; i <= expected.ApparatusCount; ++i)
      expected.ApparatusNames[i] = PadToWidth(expected.ApparatusNames[i], kApparatusNameWidth);
    EXPECT_EQ(read, expected);
  }

  PlantData third;
  third.ProductCount = 1;
  // The file holds two decimals, so a third is written as 0.33 and loads as 0.33; the rest is lost
  // in saving. The plants above use values of at most two decimals and therefore come back equal.
  third.Products[1].CycleTime = 1.0 / 3;
  ASSERT_EQ(WriteDataFile(third, folder.File("plan.dat")), std::nullopt);
  EXPECT_EQ(ReadBytes(folder.File("plan.dat")),
            "  0  1   0.00                 \r\n"
            "                    0.33     0.00     0.00     0.00     0.00 \r\n");
  PlantData read;
  ASSERT_EQ(ReadDataFile(read, folder.File("plan.dat")), std::nullopt);
  EXPECT_EQ(read.Products[1].CycleTime, 0.33);
}

// Files of Unix tools end their lines with LF alone; a file may mix all
// three line ends. Each loads field for field as the CR LF original, and
// saving it gives the original's bytes.
TEST(DataFile, ReadsLinesEndedByLfAloneOrMixed) {
  const std::string original =
      ReadBytes(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat");
  PlantData expected;
  ASSERT_EQ(
      ReadDataFile(expected, std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat"),
      std::nullopt);
  // Two empty plants would compare equal and prove nothing.
  ASSERT_GT(expected.ApparatusCount, 0);
  // Line ends replaced one after the other by the given forms, in turn.
  const auto withLineEnds = [&](std::vector<std::string> forms) {
    std::string bytes;
    std::size_t start = 0;
    for (std::size_t line = 0, end; (end = original.find("\r\n", start)) != std::string::npos;
         ++line, start = end + 2)
      bytes += original.substr(start, end - start) + forms[line % forms.size()];
    return bytes + original.substr(start);
  };
  TemporaryFolder folder;
  for (const auto& forms : std::vector<std::vector<std::string>>{{"\n"}, {"\n", "\r", "\r\n"}}) {
    WriteBytes(folder.File("unix.dat"), withLineEnds(forms));
    PlantData read;
    EXPECT_EQ(ReadDataFile(read, folder.File("unix.dat")), std::nullopt);
    EXPECT_EQ(read, expected);
    ASSERT_EQ(WriteDataFile(read, folder.File("unix.dat")), std::nullopt);
    EXPECT_EQ(ReadBytes(folder.File("unix.dat")), original);
  }
}

// A heading failure has no product or apparatus to name, so its item is empty.
Fault HeadingFailure() { return {FaultKind::DataFileHeading, ""}; }

void SetHeading(PlantData& plant, int apparatusCount, int productCount, Real dailyFund) {
  plant.ApparatusCount = static_cast<std::int16_t>(apparatusCount);
  plant.ProductCount = static_cast<std::int16_t>(productCount);
  plant.DailyFund = dailyFund;
}

TEST(DataFile, ReadingFailuresKeepWhatWasReadBefore) {
  TemporaryFolder folder;
  // The rest of a heading line after the daily fund: a blank before each name, every name filled
  // to 15 characters, and a blank at the end.
  const std::string tail = Cp866(" Аспирин          inner  blank   \r\n");
  const struct {
    const char* Case;
    std::string Bytes;  // of a file written for the case, or empty for `File`
    std::string File;
    Fault Texts;
    // In the heading, the number that fails and those after it become 0: a bad second count gives
    // 3, 0, 0. In a product line only the failing number becomes 0, and the later ones keep their
    // 7. A count too large for the tables or for 16 bits fails like a malformed one, and so does a
    // file that cannot be opened.
    std::function<void(PlantData&)> Change;  // from Marked() to the state after the failure
  } cases[] = {
      {"malformed count", "x 2 24.00" + tail, "", HeadingFailure(),
       [](PlantData& p) { SetHeading(p, 0, 0, 0); }},
      {"malformed daily fund", "  3  2 2a.00" + tail, "", HeadingFailure(),
       [](PlantData& p) { SetHeading(p, 3, 2, 0); }},
      {"count out of range", "  3 99999999999 24.00" + tail, "", HeadingFailure(),
       [](PlantData& p) { SetHeading(p, 3, 0, 0); }},
      {"apparatus beyond the tables", " 54  2  24.00" + tail, "", HeadingFailure(),
       [](PlantData& p) { SetHeading(p, 0, 0, 0); }},
      {"products beyond the tables", "  3 11  24.00" + tail, "", HeadingFailure(),
       [](PlantData& p) { SetHeading(p, 3, 0, 0); }},
      {"count below 16 bits", "-40000  2  24.00" + tail, "", HeadingFailure(),
       [](PlantData& p) { SetHeading(p, 0, 0, 0); }},
      {"missing file", "", folder.File("missing.dat"), HeadingFailure(),
       [](PlantData& p) { SetHeading(p, 0, 0, 0); }},
      {"unreadable file", "", folder.File(""), HeadingFailure(),
       [](PlantData& p) { SetHeading(p, 0, 0, 0); }},
      {"word in product 1",
       "",
       Fixture("product_1_malformed.dat"),
       {FaultKind::DataFileProduct, Cp866("Аспирин        ")},
       [](PlantData& p) {
         SetHeading(p, 3, 2, 24);
         // The third number is the malformed word, so it is 0 while fields 4 and 5 keep the 7 of
         // Marked().
         SetProduct(p, 1, Cp866("Аспирин        "), {12.5, 30, 0});
         p.ProductNames[2] = "   inner  blank";  // from line 1, one column to the left
       }},
      {"word in product 2",
       "",
       Fixture("product_2_malformed.dat"),
       {FaultKind::DataFileProduct, Cp866(" inner  blank  ")},
       [](PlantData& p) {
         SetHeading(p, 3, 2, 24);
         SetProduct(p, 1, Cp866("Аспирин        "), {12.5, 30, 2, 1000, 0.33});
         SetProduct(p, 2, " inner  blank  ", {123456.78, 8, 0});
       }},
      {"comma in the working time of apparatus 2",
       "",
       Fixture("apparatus_2_malformed.dat"),
       {FaultKind::DataFileApparatus, Cp866(" E 2      ")},
       [](PlantData& p) {
         // Starts from the fully loaded plant and takes back what the failure prevented: apparatus
         // 3 was not reached and returns to its markers.
         SetTwoProducts(p);
         p.ApparatusNames[3] = "old";
         SetApparatus(p, 3, "old", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
         p.Apparatus[2].WorkTime[2] = 0;
       }},
  };
  for (const auto& c : cases) {
    std::string file = c.File;
    // Rows without a path have their bytes written to a file here; the others name a fixture or a
    // path that cannot be read.
    if (file.empty()) {
      file = folder.File("case.dat");
      WriteBytes(file, c.Bytes);
    }
    PlantData plant = Marked();
    EXPECT_EQ(ReadDataFile(plant, file), c.Texts) << c.Case;
    PlantData expected = Marked();
    c.Change(expected);
    EXPECT_EQ(plant, expected) << c.Case;
  }
}

TEST(DataFile, FileEndingEarlyIsNoFailure) {
  const std::string twoProducts = ReadBytes(Fixture("two_products.dat"));
  // The name alone also stands in the heading line, so the number after it is needed to find the
  // product's own line.
  const std::size_t productLines = twoProducts.find(" inner  blank   123456.78");
  const std::size_t apparatusLines = twoProducts.find(Cp866("Р-1"));
  const struct {
    const char* Case;
    std::string Bytes;
    std::function<void(PlantData&)> Change;
  } cases[] = {
      {"empty file", "", [](PlantData& p) { SetHeading(p, 0, 0, 0); }},
      {"empty plant", "  0  0   0.00 \r\n", [](PlantData& p) { SetHeading(p, 0, 0, 0); }},
      {"ends in the name of product 2", twoProducts.substr(0, productLines + 6),
       [](PlantData& p) {
         SetHeading(p, 3, 2, 24);
         SetProduct(p, 1, Cp866("Аспирин        "), {12.5, 30, 2, 1000, 0.33});
         // The text is cut 6 characters into the line, after " inner". A name cut short by the end
         // stays short instead of being padded, and the missing numbers read as 0.
         SetProduct(p, 2, " inner", {0, 0, 0, 0, 0});
         // The heading already gave a count of 3 apparatus, so all three are still read, with
         // empty names and ten zeros each; fields past the tenth keep their markers.
         for (int i = 1; i <= 3; ++i) SetApparatus(p, i, "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
       }},
      {"byte 26 before the apparatus",
       twoProducts.substr(0, apparatusLines) + "\x1A" + twoProducts.substr(apparatusLines),
       [](PlantData& p) {
         SetTwoProducts(p);
         // The apparatus lines do follow in the file, but byte 26 ends the text, so the result is
         // that of a file cut off there.
         for (int i = 1; i <= 3; ++i) SetApparatus(p, i, "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
       }},
  };
  TemporaryFolder folder;
  for (const auto& c : cases) {
    WriteBytes(folder.File("case.dat"), c.Bytes);
    PlantData plant = Marked();
    EXPECT_EQ(ReadDataFile(plant, folder.File("case.dat")), std::nullopt) << c.Case;
    PlantData expected = Marked();
    c.Change(expected);
    EXPECT_EQ(plant, expected) << c.Case;
  }
}

TEST(DataFile, NumbersNeedNotStandInTheirColumns) {
  // Tabs and extra blanks; the product line has too few numbers and takes
  // the rest from the lines after it.
  TemporaryFolder folder;
  // Only names depend on columns: 15 characters for a product, 10 for an apparatus. The five
  // product numbers are gathered from three lines, and the apparatus name is then read from the
  // start of the next line. The heading may end without product names, as the product line brings
  // its own.
  WriteBytes(folder.File("free.dat"), Cp866("1\t1   8.5\r\n"
                                            "Продукт А       1.5\t 2 \r\n"
                                            "3    4\r\n"
                                            "\t5 \r\n"
                                            "Р-1         0 0 0 0\t10 20 30 40 50\r\n"));
  PlantData plant;
  EXPECT_EQ(ReadDataFile(plant, folder.File("free.dat")), std::nullopt);
  PlantData expected;
  SetHeading(expected, 1, 1, 8.5);
  SetProduct(expected, 1, Cp866("Продукт А      "), {1.5, 2, 3, 4, 5});
  SetApparatus(expected, 1, Cp866("Р-1       "), {0, 0, 0, 0, 10, 20, 30, 40, 50});
  EXPECT_EQ(plant, expected);
}

TEST(DataFile, FailedSaveLeavesTheOldFileAsItWas) {
  TemporaryFolder folder;
  PlantData plant;
  SetTwoProducts(plant);

  const std::string missingFolder = Cp866(folder.File("нет/plan.dat"));
  EXPECT_EQ(WriteDataFile(plant, missingFolder), (Fault{FaultKind::WriteFile, missingFolder}));
  // The missing folder is not created, and no temporary file stays behind.
  EXPECT_TRUE(folder.Entries().empty());

  const std::string name = folder.File("plan.dat");
  // The old text differs from what would be saved, so even a partial overwrite would be noticed.
  const std::string old = ReadBytes(Fixture("product_2_malformed.dat"));
  WriteBytes(name, old);
  {
    FileSizeLimit fullDisk(100);
    EXPECT_EQ(WriteDataFile(plant, name), (Fault{FaultKind::WriteFile, name}));
  }
  EXPECT_EQ(ReadBytes(name), old);
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"plan.dat"});
}

}  // namespace
