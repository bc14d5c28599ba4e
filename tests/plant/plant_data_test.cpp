/*
 * Checks the plant records as plain data: names brought to a width, fields reached by number,
 * values printed for a failed comparison, and indexes stopped at the bounds. Each test builds its
 * own records, so none depends on another having run.
 */
#include "plant/plant_data.h"

#include <gtest/gtest.h>

#include "failure/failure.h"
#include "text/cp866.h"

namespace {

// Blanks go on the right only and a longer text loses its end: ten characters of "longer than ten"
// are "longer tha". A leading blank is kept and counts towards the width.
TEST(PlantData, PadToWidth) {
  const struct {
    const char* Text;
    int Width;
    const char* Padded;
  } cases[] = {
      {"", 10, "          "},
      {"P-1", 10, "P-1       "},
      {"exactly 10", 10, "exactly 10"},
      {"longer than ten", 10, "longer tha"},
      {" a ", 4, " a  "},
  };
  for (const auto& c : cases) EXPECT_EQ(PadToWidth(c.Text, c.Width), c.Padded) << c.Text;
}

TEST(PlantData, FieldsInRecordOrder) {
  ProductRecord product;
  // Every field gets its own number, so two fields swapped in Field() show up at once.
  for (int k = 1; k <= ProductRecord::kFieldCount; ++k) product.Field(k) = k;
  EXPECT_EQ(product, (ProductRecord{1, 2, 3, 4, 5}));

  ApparatusRecord apparatus;
  for (int k = 1; k <= ApparatusRecord::kFieldCount; ++k) apparatus.Field(k) = k;
  EXPECT_EQ(apparatus.ParallelFlag, 1);
  EXPECT_EQ(apparatus.BatchNumber, 4);
  EXPECT_EQ(apparatus.RunHours, 5);
  EXPECT_EQ(apparatus.RepairCycle, 8);
  // The work times follow the eight single fields: slot 1 is field 9, slot 12 is field 20.
  for (int j = 1; j <= kWorkTimeSlots; ++j) EXPECT_EQ(apparatus.WorkTime[j], 8 + j);
}

// A failed comparison shows the records' fields by name with their values,
// and the names of products and apparatus, not their bytes.
TEST(PlantData, PrintsAsValuesAndNames) {
  PlantData plant;
  plant.ApparatusCount = 1;
  plant.ProductCount = 1;
  plant.DailyFund = 24;
  plant.ProductNames[1] = Cp866("Мыло");
  plant.Products[1] = {1, 2, 3, 4, 0.5};
  plant.ApparatusNames[1] = "A1";
  plant.Apparatus[1].RunHours = 7;
  // The name is stored in CP866 and expected here in the source's own encoding, so the printer has
  // to convert it.
  EXPECT_EQ(testing::PrintToString(plant),
            "{apparatus 1, products 1, daily fund 24\n"
            "  product 1 \"Мыло\" {CycleTime 1, FirstBatchEnd 2, WashTime 3, OutputVolume 4, "
            "BatchSize 0.5}\n"
            "  apparatus 1 \"A1\" {ParallelFlag 0, ParallelMode 0, StageUnits 0, BatchNumber 0, "
            "RunHours 7, ServiceInterval 0, RepairPeriod 0, RepairCycle 0, "
            "WorkTime {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}");
  EXPECT_EQ(testing::PrintToString(Fault{FaultKind::ZeroBatchSize, Cp866("Мыло")}),
            "ZeroBatchSize \"Мыло\"");
}

// Only the Debug build has live asserts; the release build skips.
TEST(PlantDataDeathTest, AnIndexOutOfRangeAsserts) {
#ifdef NDEBUG
  GTEST_SKIP() << "asserts are off in this build";
#else
  PlantData plant;
  // The pattern is the text of the assert's condition; rewording that condition breaks the match.
  EXPECT_DEATH(plant.ProductNames[0] = "x", "index >= 1");
  EXPECT_DEATH(plant.ProductNames[kMaxProducts + 1] = "x", "index <= Size");
  EXPECT_DEATH(plant.Apparatus[kApparatusRecords + 1].RunHours = 1, "index <= Size");
  EXPECT_DEATH(plant.Products[1].Field(ProductRecord::kFieldCount + 1) = 1, "k <= kFieldCount");
  EXPECT_DEATH(plant.Apparatus[1].Field(0) = 1, "k >= 1");
#endif
}

}  // namespace
