#include "cli/plant_json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "companion/companion_json.h"
#include "formats/script_text.h"
#include "numbers/number_text.h"
#include "text/cp866.h"

namespace {

// The zero-based slot of a one-based plant number in a JSON array or a field table.
std::size_t Slot(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

using Json = nlohmann::ordered_json;

constexpr std::array kProductFields = {"CycleTime", "FirstBatchEnd", "WashTime", "OutputVolume",
                                       "BatchSize"};
static_assert(kProductFields.size() == ProductRecord::kFieldCount, "a name for every field");
constexpr std::array<const char*, 8> kApparatusFields = {
    "ParallelFlag", "ParallelMode",    "StageUnits",   "BatchNumber",
    "RunHours",     "ServiceInterval", "RepairPeriod", "RepairCycle"};
constexpr int kWorkTimeField = 8;           // WorkTime[product] is field 8 + product
constexpr std::size_t kLongestNumber = 64;  // the longest number the data file reader takes
constexpr int kDataFileWidth = 8;
constexpr int kDataFileDecimals = 2;

// The entries 1..count of a table; none for a count of 0 or less.
int TableLength(int count) { return std::max(count, 0); }

Json ProductJson(const ProductRecord& record) {
  Json object = Json::object();
  for (int k = 1; k <= ProductRecord::kFieldCount; ++k)
    object[kProductFields[Slot(k)]] = record.Field(k);
  return object;
}

Json ApparatusJson(const ApparatusRecord& record, int productCount) {
  Json object = Json::object();
  for (int k = 1; k <= kWorkTimeField; ++k) object[kApparatusFields[Slot(k)]] = record.Field(k);
  Json workTime = Json::array();
  for (int product = 1; product <= productCount; ++product)
    workTime.push_back(record.WorkTime[product]);
  object["WorkTime"] = std::move(workTime);
  return object;
}

// A field that the data file cannot hold: its path and why.
struct FieldRefusal {
  std::string Field;
  std::string Message;
};

std::string Indexed(const std::string& table, int k) {
  return table + "[" + std::to_string(k) + "]";
}

// Refuses any member that is not one of `names`.
template <typename Names>
void OnlyMembers(const Json& object, const Names& names, const std::string& path) {
  for (const auto& [key, value] : object.items()) {
    if (std::ranges::find(names, key) == std::ranges::end(names))
      throw FieldRefusal{path + key, "такого поля в данных нет"};
  }
}

const Json& Member(const Json& object, const std::string& name, const std::string& path) {
  if (!object.is_object()) throw FieldRefusal{path, "нужен объект"};
  const auto found = object.find(name);
  if (found == object.end()) throw FieldRefusal{path + name, "поля нет"};
  return *found;
}

Real Number(const Json& value, const std::string& field) {
  if (!value.is_number()) throw FieldRefusal{field, "нужно число"};
  const Real number = value.get<Real>();
  if (FixedText(number, kDataFileWidth, kDataFileDecimals).size() > kLongestNumber)
    throw FieldRefusal{field, "число не помещается в файл данных"};
  return number;
}

std::int16_t Count(const Json& value, const std::string& field, int capacity) {
  if (!value.is_number_integer() || value.get<std::int64_t>() > capacity ||
      value.get<std::int64_t>() < std::numeric_limits<std::int16_t>::min()) {
    throw FieldRefusal{field, "нужно целое число не больше " + std::to_string(capacity)};
  }
  return static_cast<std::int16_t>(value.get<std::int64_t>());
}

const Json& Table(const Json& value, const std::string& field, int count) {
  if (!value.is_array() || static_cast<int>(value.size()) != TableLength(count))
    throw FieldRefusal{field,
                       "нужен список из " + std::to_string(TableLength(count)) + " элементов"};
  return value;
}

// A name in code page 866 at most `width` characters long, without the
// bytes that end a line or the text of the data file.
std::string Name(const Json& value, const std::string& field, int width) {
  if (!value.is_string()) throw FieldRefusal{field, "нужна строка"};
  std::string utf8 = value.get<std::string>();
  while (!utf8.empty() && utf8.back() == ' ') utf8.pop_back();
  std::string name;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(std::string_view(utf8).substr(at));
    const std::optional<unsigned char> byte =
        decoded ? UnicodeToCp866(decoded->Character) : std::nullopt;
    const std::string character =
        utf8.substr(at, decoded ? static_cast<std::size_t>(decoded->Length) : 1);
    if (!byte) throw FieldRefusal{field, "знака \"" + character + "\" нет в кодовой странице 866"};
    if (*byte == '\r' || *byte == '\n' || *byte == 26)
      throw FieldRefusal{field, "в имени не может быть перевода строки или знака 26"};
    name += static_cast<char>(*byte);
    at += static_cast<std::size_t>(decoded->Length);
  }
  if (static_cast<int>(name.size()) > width)
    throw FieldRefusal{field, "имя длиннее " + std::to_string(width) + " знаков"};
  return name;
}

void ReadProducts(const Json& document, PlantData& plant) {
  const Json& names =
      Table(Member(document, "ProductNames", ""), "ProductNames", plant.ProductCount);
  const Json& records = Table(Member(document, "Products", ""), "Products", plant.ProductCount);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    plant.ProductNames[product] =
        Name(names[Slot(product)], Indexed("ProductNames", product), kProductNameWidth);
    const std::string path = Indexed("Products", product) + ".";
    const Json& record = records[Slot(product)];
    OnlyMembers(record, kProductFields, path);
    for (int k = 1; k <= ProductRecord::kFieldCount; ++k) {
      const std::string name = kProductFields[Slot(k)];
      plant.Products[product].Field(k) = Number(Member(record, name, path), path + name);
    }
  }
}

void ReadApparatus(const Json& document, PlantData& plant) {
  const Json& names =
      Table(Member(document, "ApparatusNames", ""), "ApparatusNames", plant.ApparatusCount);
  const Json& records = Table(Member(document, "Apparatus", ""), "Apparatus", plant.ApparatusCount);
  std::vector<std::string> members(kApparatusFields.begin(), kApparatusFields.end());
  members.push_back("WorkTime");
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    plant.ApparatusNames[apparatus] =
        Name(names[Slot(apparatus)], Indexed("ApparatusNames", apparatus), kApparatusNameWidth);
    const std::string path = Indexed("Apparatus", apparatus) + ".";
    const Json& record = records[Slot(apparatus)];
    OnlyMembers(record, members, path);
    for (int k = 1; k <= kWorkTimeField; ++k) {
      const std::string name = kApparatusFields[Slot(k)];
      plant.Apparatus[apparatus].Field(k) = Number(Member(record, name, path), path + name);
    }
    const Json& workTime =
        Table(Member(record, "WorkTime", path), path + "WorkTime", plant.ProductCount);
    for (int product = 1; product <= plant.ProductCount; ++product) {
      plant.Apparatus[apparatus].WorkTime[product] =
          Number(workTime[Slot(product)], Indexed(path + "WorkTime", product));
    }
  }
}

constexpr std::array<const char*, 7> kPlantMembers = {
    "ApparatusCount", "ProductCount", "DailyFund", "ProductNames",
    "ApparatusNames", "Products",     "Apparatus"};

// The members of the companion document, which the document may hold beside
// the data file's.
void ReadCompanion(const Json& document, PlantData& plant) {
  Json companion = Json::object();
  for (const auto& [key, value] : document.items()) {
    if (std::ranges::find(kPlantMembers, key) != kPlantMembers.end()) continue;
    if (!IsCompanionMember(key)) throw FieldRefusal{key, "такого поля в данных нет"};
    companion[key] = value;
  }
  if (const std::optional<CompanionProblem> problem = ReadCompanionJson(companion, plant))
    throw FieldRefusal{problem->Field, Cp866ToUtf8(problem->What)};
}

void ReadDocument(const Json& document, PlantData& plant) {
  if (!document.is_object()) throw FieldRefusal{"", "документ должен быть объектом JSON"};
  ReadCompanion(document, plant);
  plant.ApparatusCount =
      Count(Member(document, "ApparatusCount", ""), "ApparatusCount", kMaxApparatus);
  plant.ProductCount = Count(Member(document, "ProductCount", ""), "ProductCount", kMaxProducts);
  plant.DailyFund = Number(Member(document, "DailyFund", ""), "DailyFund");
  ReadProducts(document, plant);
  ReadApparatus(document, plant);
}

}  // namespace

std::string PlantJsonText(const PlantData& plant) {
  // Members of an ordered document move as members are added: the tables
  // are built first.
  Json productNames = Json::array(), productTable = Json::array();
  for (int product = 1; product <= plant.ProductCount; ++product) {
    productNames.push_back(ScriptName(plant.ProductNames[product]));
    productTable.push_back(ProductJson(plant.Products[product]));
  }
  Json apparatusNames = Json::array(), apparatusTable = Json::array();
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    apparatusNames.push_back(ScriptName(plant.ApparatusNames[apparatus]));
    apparatusTable.push_back(
        ApparatusJson(plant.Apparatus[apparatus], TableLength(plant.ProductCount)));
  }
  Json document = {{"ApparatusCount", plant.ApparatusCount},
                   {"ProductCount", plant.ProductCount},
                   {"DailyFund", plant.DailyFund},
                   {"ProductNames", productNames},
                   {"ApparatusNames", apparatusNames},
                   {"Products", productTable},
                   {"Apparatus", apparatusTable}};
  const Json companion = CompanionJson(plant);
  for (const auto& [key, value] : companion.items()) document[key] = value;
  return document.dump(2) + "\n";
}

std::optional<PlantJsonRefusal> ReadPlantJson(std::string_view text, PlantData& plant) {
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::parse_error& error) {
    const std::size_t end = std::min(error.byte > 0 ? error.byte - 1 : 0, text.size());
    const int line = 1 + static_cast<int>(std::count(
                             text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    return PlantJsonRefusal{line, "Ошибка разбора JSON"};
  }
  try {
    ReadDocument(document, plant);
  } catch (const FieldRefusal& refusal) {
    if (refusal.Field.empty()) return PlantJsonRefusal{0, refusal.Message};
    return PlantJsonRefusal{0, "поле \"" + refusal.Field + "\": " + refusal.Message};
  }
  return std::nullopt;
}
