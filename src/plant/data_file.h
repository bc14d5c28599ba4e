// The data file: the whole plant description as a text file of
// 1 + ProductCount + ApparatusCount lines, numbers in their fixed text
// forms, names at their full width, every item followed by one blank.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "failure/failure.h"
#include "files/text_file.h"
#include "plant/plant_data.h"

// The text of the data file of the plant, as WriteDataFile writes it.
std::string DataFileBytes(const PlantData& plant);

// Writes the plant under the full file name. The old file of that name is
// replaced only once the whole new text is on the disk; a failure leaves it
// as it was and gives the write failure texts. The plant is not changed. A
// new file gets `newFileBits` when given, else the bits any new file gets.
Failure WriteDataFile(const PlantData& plant, std::string_view fileName,
                      std::optional<unsigned> newFileBits = std::nullopt);

// Reads the file into the plant, assigning every value as it is read. A
// malformed number, an unreadable file or a count beyond the tables stops
// the reading with the texts of the input error box; what was read before
// stays, and `failureLine`, when given, is set to the line of the file that
// failed. A file that ends early is no failure: what is missing reads as 0
// or empty.
Failure ReadDataFile(PlantData& plant, std::string_view fileName, int* failureLine = nullptr);
// The same from a reader opened already (a stream's bytes read whole).
Failure ReadDataFile(PlantData& plant, TextFileReader& file, int* failureLine = nullptr);

// The lines of the file: 1 the heading, then one per product and one per
// apparatus.
inline constexpr int kHeadingLine = 1;
inline int ProductLine(int product) { return kHeadingLine + product; }
inline int ApparatusLine(const PlantData& plant, int apparatus) {
  return kHeadingLine + (plant.ProductCount > 0 ? plant.ProductCount : 0) + apparatus;
}
