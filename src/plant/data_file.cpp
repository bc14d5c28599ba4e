#include "plant/data_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "files/text_file.h"
#include "numbers/number_text.h"
#include "plant/plant_fields.h"
#include "text/cp866.h"

namespace {

constexpr int kApparatusCountWidth = 3;
constexpr int kProductCountWidth = 2;
constexpr int kDailyFundWidth = 6;
constexpr int kValueWidth = 8;
constexpr int kDecimals = 2;
constexpr int kCarriageReturn = '\r';
constexpr int kLineFeed = '\n';

// The text of a data file, item by item.
class DataFileText {
 public:
  // One item of a line and the blank after it.
  void Item(std::string_view text) {
    text_.append(text);
    text_ += ' ';
  }
  void Value(Real value) { Item(FixedText(value, kValueWidth, kDecimals)); }
  void EndLine() { text_.append("\r\n"); }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Up to `width` characters from the current position, stopping before a
// line end or the end of the text.
std::string ReadNameField(TextFileReader& file, int width) {
  std::string field;
  while (static_cast<int>(field.size()) < width && file.Peek() >= 0 &&
         file.Peek() != kCarriageReturn && file.Peek() != kLineFeed)
    field += static_cast<char>(file.Get());
  return field;
}

// Passes over the rest of the line and its line end.
void SkipLine(TextFileReader& file) { file.ReadLine(0); }

Fault HeadingFailure() { return {FaultKind::DataFileHeading, {}}; }

// A count that fits its 16-bit member and the tables; a negative one means none.
bool CountFits(std::int32_t count, int capacity) {
  return count >= std::numeric_limits<std::int16_t>::min() && count <= capacity;
}

// The layout holds the first fields of the tables, those it has always
// held: a product line its quantities, an apparatus line its scalars and
// then its working time for each product. A field added to the tables
// later is kept in the companion file, and stored files still read.
constexpr std::span<const RecordField<ProductRecord>> kLayoutProductFields(kProductFields, 5);
constexpr std::span<const RecordField<ApparatusRecord>> kLayoutApparatusScalars(kApparatusScalars,
                                                                                8);

// The working times of an apparatus line: one for each product (none for a
// count of 0 or less).
int WorkTimes(const PlantData& plant) { return std::max<int>(plant.ProductCount, 0); }

}  // namespace

std::string DataFileBytes(const PlantData& plant) {
  DataFileText file;
  file.Item(IntegerText(plant.ApparatusCount, kApparatusCountWidth));
  file.Item(IntegerText(plant.ProductCount, kProductCountWidth));
  file.Item(FixedText(plant.DailyFund, kDailyFundWidth, kDecimals));
  for (int product = 1; product <= plant.ProductCount; ++product)
    file.Item(PadToWidth(plant.ProductNames[product], kProductNameWidth));
  file.EndLine();

  for (int product = 1; product <= plant.ProductCount; ++product) {
    file.Item(PadToWidth(plant.ProductNames[product], kProductNameWidth));
    for (const auto& field : kLayoutProductFields)
      file.Value(plant.Products[product].*field.Member);
    file.EndLine();
  }
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    file.Item(PadToWidth(plant.ApparatusNames[apparatus], kApparatusNameWidth));
    const ApparatusRecord& record = plant.Apparatus[apparatus];
    for (const auto& field : kLayoutApparatusScalars) file.Value(record.*field.Member);
    for (int product = 1; product <= WorkTimes(plant); ++product)
      file.Value(record.WorkTime[product]);
    file.EndLine();
  }
  return file.Take();
}

Failure WriteDataFile(const PlantData& plant, std::string_view fileName,
                      std::optional<unsigned> newFileBits) {
  TextFileWriter file(fileName, TextFileWriter::Mode::ReplaceSafely, newFileBits);
  file.Write(DataFileBytes(plant));
  if (!file.Close()) return Fault{FaultKind::WriteFile, std::string(fileName), file.SystemError()};
  return std::nullopt;
}

Failure ReadDataFile(PlantData& plant, std::string_view fileName, int* failureLine) {
  TextFileReader file(fileName);
  return ReadDataFile(plant, file, failureLine);
}

Failure ReadDataFile(PlantData& plant, TextFileReader& file, int* failureLine) {
  int line = kHeadingLine;
  // Tells the caller the line that failed whenever a failure is returned.
  const auto failedAt = [&](Fault fault) -> Failure {
    if (failureLine != nullptr) *failureLine = line;
    return fault;
  };

  // The heading: a count beyond the tables fails like a malformed one, it
  // and the values after it becoming 0.
  const std::int32_t apparatusCount = ReadInteger(file);
  if (!CountFits(apparatusCount, kMaxApparatus)) {
    plant.ApparatusCount = plant.ProductCount = 0;
    plant.DailyFund = 0;
    return failedAt(HeadingFailure());
  }
  plant.ApparatusCount = static_cast<std::int16_t>(apparatusCount);
  const std::int32_t productCount = ReadInteger(file);
  if (!CountFits(productCount, kMaxProducts)) {
    plant.ProductCount = 0;
    plant.DailyFund = 0;
    return failedAt(HeadingFailure());
  }
  plant.ProductCount = static_cast<std::int16_t>(productCount);
  plant.DailyFund = ReadReal(file);
  if (file.TakeIoError() != 0) return failedAt(HeadingFailure());

  // The names of line 1 start with the blank after the daily fund; the
  // product lines replace every one of them.
  for (int product = 1; product <= plant.ProductCount; ++product)
    plant.ProductNames[product] = ReadNameField(file, kProductNameWidth);
  SkipLine(file);

  for (int product = 1; product <= plant.ProductCount; ++product) {
    line = ProductLine(product);
    plant.ProductNames[product] = ReadNameField(file, kProductNameWidth);
    for (const auto& field : kLayoutProductFields) {
      plant.Products[product].*field.Member = ReadReal(file);
      if (file.TakeIoError() != 0)
        return failedAt({FaultKind::DataFileProduct, plant.ProductNames[product]});
    }
    SkipLine(file);
  }
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    line = ApparatusLine(plant, apparatus);
    plant.ApparatusNames[apparatus] = ReadNameField(file, kApparatusNameWidth);
    ApparatusRecord& record = plant.Apparatus[apparatus];
    const auto read = [&](Real& value) {
      value = ReadReal(file);
      return file.TakeIoError() == 0;
    };
    const Fault failure{FaultKind::DataFileApparatus, plant.ApparatusNames[apparatus]};
    for (const auto& field : kLayoutApparatusScalars) {
      if (!read(record.*field.Member)) return failedAt(failure);
    }
    for (int product = 1; product <= WorkTimes(plant); ++product) {
      if (!read(record.WorkTime[product])) return failedAt(failure);
    }
    SkipLine(file);
  }
  return std::nullopt;
}
