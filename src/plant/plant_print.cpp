// Readable forms of the plant's records, for the test framework's messages.
#include <algorithm>
#include <iterator>
#include <ostream>

#include "dates/civil_date.h"
#include "plant/plant_data.h"
#include "plant/plant_fields.h"
#include "text/cp866.h"

namespace {

// Walks a field table instead of naming members, so a quantity added to that table is printed with
// no change here.
template <typename Record, typename Fields>
void PrintFields(const Record& record, const Fields& fields, std::ostream* out) {
  const char* separator = "";
  for (const auto& field : fields) {
    *out << separator << field.Name << ' ' << record.*field.Member;
    separator = ", ";
  }
}

}  // namespace

void PrintTo(const ProductRecord& product, std::ostream* out) {
  *out << '{';
  PrintFields(product, kProductFields, out);
  *out << '}';
}

void PrintTo(const ApparatusRecord& apparatus, std::ostream* out) {
  *out << '{';
  PrintFields(apparatus, kApparatusScalars, out);
  *out << ", " << kWorkTimeName << " {";
  // Prints all twelve slots, used or not, since the record does not hold the plant's product
  // count.
  for (int product = 1; product <= kWorkTimeSlots; ++product)
    *out << (product > 1 ? ", " : "") << apparatus.WorkTime[product];
  *out << "}}";
}

void PrintTo(const PlantData& plant, std::ostream* out) {
  *out << "{apparatus " << plant.ApparatusCount << ", products " << plant.ProductCount
       << ", daily fund " << plant.DailyFund;
  // A count above the table stops at its last entry, and one of 0 or less prints no product;
  // min<int> is spelled out because the count has 16 bits and the limit is an int.
  for (int product = 1; product <= std::min<int>(plant.ProductCount, kMaxProducts); ++product) {
    *out << "\n  product " << product << " \"" << Cp866ToUtf8(plant.ProductNames[product]) << "\" ";
    PrintTo(plant.Products[product], out);
  }
  // The bound is 53, the size of ApparatusNames, although Apparatus has 100 records: a higher
  // index would run past the names.
  for (int apparatus = 1; apparatus <= std::min<int>(plant.ApparatusCount, kMaxApparatus);
       ++apparatus) {
    *out << "\n  apparatus " << apparatus << " \"" << Cp866ToUtf8(plant.ApparatusNames[apparatus])
         << "\" ";
    PrintTo(plant.Apparatus[apparatus], out);
  }
  if (plant.Calendar) *out << "\n  calendar from " << IsoDateText(plant.Calendar->StartDate);
  *out << '}';
}
