/*
 * Writes a plant as a JSON document and reads such a document back, accepting only values that the
 * data file can hold unchanged. PlantJsonText builds the tables from the field lists that the
 * reading also uses, then appends the companion members. ReadPlantJson parses the text into
 * JsonValue nodes that keep their line and number text, and ReadDocument walks them to fill the
 * plant. A refusal anywhere in that walk is thrown as a FieldRefusal and turned into the returned
 * result in ReadPlantJson. The counts must be read before the tables, whose lengths are checked
 * against them.
 */
#include "cli/plant_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "cli/json_document.h"
#include "companion/companion_json.h"
#include "formats/script_text.h"
#include "numbers/number_text.h"
#include "plant/plant_fields.h"
#include "text/cp866.h"

namespace {

// The zero-based slot of a one-based plant number in a JSON array or a field table.
std::size_t Slot(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

using Json = nlohmann::ordered_json;

// The form in which Number writes a value to see what the data file would keep of it.
constexpr int kDataFileWidth = 8;
constexpr int kDataFileDecimals = 2;
// 123456789.12 has 11 such digits and fits; 1234567890.12 has 12 and is refused.
constexpr int kDataFileDigits = 11;  // the most significant digits its form shows

// The entries 1..count of a table; none for a count of 0 or less.
int TableLength(int count) { return std::max(count, 0); }

// The names come from the same field list that ReadProducts walks, so a field added to the list is
// both written and read.
Json ProductJson(const ProductRecord& record) {
  Json object = Json::object();
  for (const auto& field : kProductFields) object[field.Name] = record.*field.Member;
  return object;
}

// WorkTime is indexed from 1, so product 1 becomes the first element of the array. It is added
// apart from the scalars because its length depends on the product count.
Json ApparatusJson(const ApparatusRecord& record, int productCount) {
  Json object = Json::object();
  for (const auto& field : kApparatusScalars) object[field.Name] = record.*field.Member;
  Json workTime = Json::array();
  for (int product = 1; product <= productCount; ++product)
    workTime.push_back(record.WorkTime[product]);
  object[kWorkTimeName] = std::move(workTime);
  return object;
}

// A value that the data file cannot hold: its line, its path and why.
struct FieldRefusal {
  int Line = 0;
  // Empty when the document itself is refused; ReadPlantJson then gives the message without a
  // field name.
  std::string Field;
  std::string Message;
};

// Never returns, so the code after a call may rely on the condition it tested. The exception is
// caught in ReadPlantJson and must not be thrown outside its try block.
[[noreturn]] void Refuse(const JsonValue& value, const std::string& field, std::string message) {
  throw FieldRefusal{value.Line, field, std::move(message)};
}

// Refuses any member that is not one of `names`.
void OnlyMembers(const JsonValue& object, const std::vector<std::string>& names,
                 const std::string& path) {
  for (const JsonMember& member : object.Members) {
    if (std::ranges::find(names, member.Name) == names.end())
      Refuse(member.Value, MemberPath(path, member.Name), "такого поля в данных нет");
  }
}

// The members of a record's object: its fields' names and `more`.
template <typename Fields>
std::vector<std::string> MemberNames(const Fields& fields, std::vector<std::string> more = {}) {
  // For an apparatus these are the scalar names followed by the name of the work time table, which
  // the field list does not contain.
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field.Name);
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// The reference points into the parsed document and is valid only as long as that is. A missing
// member has no line of its own, so the line of the object that should hold it is given.
const JsonValue& Member(const JsonValue& object, const std::string& name, const std::string& path) {
  if (object.Type != JsonValue::Kind::Object) Refuse(object, path, "нужен объект");
  const JsonValue* found = object.Find(name);
  if (found == nullptr) Refuse(object, MemberPath(path, name), "поля нет");
  return *found;
}

// A number's text as significant digits and the power of ten of the last one.
struct DecimalForm {
  std::size_t Digits = 0;  // none for 0
  long long LastPower = 0;
};

// Works on the text of a valid JSON number and drops its sign. For "-12.50e1" the exponent is 1,
// the two decimals make it -1, and the digits are 1250; dropping the last zero gives 125 with
// power 0, so 3 digits.
DecimalForm DecimalOf(std::string_view number) {
  if (number.starts_with('-')) number.remove_prefix(1);
  const std::size_t exponentAt = number.find_first_of("eE");
  long long exponent = 0;
  if (exponentAt != std::string_view::npos) {
    std::string_view text = number.substr(exponentAt + 1);
    const bool negative = text.starts_with('-');
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    // The cap keeps an exponent of many digits from overflowing; a million is already far beyond
    // the range of a double.
    for (const char digit : text) exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000LL);
    if (negative) exponent = -exponent;
    number = number.substr(0, exponentAt);
  }
  std::string digits(number);
  const std::size_t point = digits.find('.');
  if (point != std::string::npos) {
    // Taking out the point makes the digits a whole number, so the power falls by the number of
    // decimals: "0.05" becomes 005 with power -2.
    exponent -= static_cast<long long>(digits.size() - point - 1);
    digits.erase(point, 1);
  }
  // For a text of zeros alone the search finds nothing, and the minimum then erases the whole
  // string.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  // Zeros at the end carry no value: 1.500 counts as one decimal and 1200 as two significant
  // digits with power 2.
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return {digits.size(), digits.empty() ? 0 : exponent};
}

// The value as the data file holds it, which reads back the same; refused
// when that is not the number written: beyond the range of Real, or with
// more decimals or significant digits than the data file's form keeps.
Real Number(const JsonValue& value, const std::string& field) {
  if (value.Type != JsonValue::Kind::Number) Refuse(value, field, "нужно число");
  // Precision is judged from the written text, because a double has already rounded it: 0.1 has no
  // exact binary form.
  const DecimalForm form = DecimalOf(value.Text);
  Real number = 0;
  const auto [end, error] =
      std::from_chars(value.Text.data(), value.Text.data() + value.Text.size(), number);
  // from_chars reports the same error for too large and too small. The sum is the number of digits
  // before the point: 1e400 gives 400 + 1, above 0, and 1e-400 gives -400 + 1, below it.
  const bool tooLarge = form.LastPower + static_cast<long long>(form.Digits) > 0;
  if (error == std::errc::result_out_of_range && tooLarge)
    Refuse(value, field, "число не помещается в файл данных");
  if (error != std::errc()) number = 0;  // too small for a double
  // The value is written in the data file's form and parsed again, so the plant gets exactly what
  // a later reading of the data file would give.
  std::string stored = FixedText(number, kDataFileWidth, kDataFileDecimals);
  // ParseReal and the message below take the number without the blanks that pad it.
  stored.erase(0, stored.find_first_not_of(' '));
  const Parsed<Real> readBack = ParseReal(stored);
  if (!readBack.Ok()) Refuse(value, field, "число не помещается в файл данных");
  // 12.345 has a last power of -3 and is refused, while 12.50 ends at -1 and passes. Zero has no
  // digits and passes however many decimals it is written with.
  if (form.Digits > 0 && (form.LastPower < -kDataFileDecimals || form.Digits > kDataFileDigits)) {
    Refuse(value, field,
           "в файле данных было бы " + stored +
               " (два знака после точки, не больше 11 значащих цифр)");
  }
  return readBack.Value;
}

// The capacity must itself fit 16 bits, since it is the upper bound that makes the final cast
// exact. Negative counts down to -32768 are accepted and stand for empty tables.
std::int16_t Count(const JsonValue& value, const std::string& field, int capacity) {
  std::int64_t count = 0;
  const std::string& text = value.Text;
  // A point or an exponent rules the number out even when its value is whole, as in 5.0 or 1e1; a
  // number beyond 64 bits fails in from_chars.
  const bool whole =
      value.Type == JsonValue::Kind::Number && text.find_first_of(".eE") == std::string::npos &&
      std::from_chars(text.data(), text.data() + text.size(), count).ec == std::errc();
  if (!whole || count > capacity)
    Refuse(value, field, "нужно целое число не больше " + std::to_string(capacity));
  if (count < std::numeric_limits<std::int16_t>::min())
    Refuse(value, field, "нужно целое число не меньше -32768");
  return static_cast<std::int16_t>(count);
}

// The exact length is what lets the loops over 1..count index Items through Slot without a check
// of their own. A negative count asks for an empty list.
const JsonValue& Table(const JsonValue& value, const std::string& field, int count) {
  if (value.Type != JsonValue::Kind::Array ||
      value.Items.size() != static_cast<std::size_t>(TableLength(count)))
    Refuse(value, field, "нужен список из " + std::to_string(TableLength(count)) + " элементов");
  return value;
}

// A name in code page 866 at most `width` characters long, without the
// bytes that end a line or the text of the data file; padded to its width,
// as the data file gives it back.
std::string Name(const JsonValue& value, const std::string& field, int width) {
  // The text is converted one character at a time, so that a refusal can quote the character at
  // fault.
  if (value.Type != JsonValue::Kind::String) Refuse(value, field, "нужна строка");
  std::string_view utf8 = value.Text;
  while (!utf8.empty() && utf8.back() == ' ') utf8.remove_suffix(1);
  std::string name;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(utf8.substr(at));
    const std::optional<unsigned char> byte =
        decoded ? UnicodeToCp866(decoded->Character) : std::nullopt;
    // Bytes that do not decode have no length, so just the first of them is quoted.
    const std::string character(
        utf8.substr(at, decoded ? static_cast<std::size_t>(decoded->Length) : 1));
    if (!byte) Refuse(value, field, "знака \"" + character + "\" нет в кодовой странице 866");
    if (*byte == '\r' || *byte == '\n' || *byte == 26)
      Refuse(value, field, "в имени не может быть перевода строки или знака 26");
    name += static_cast<char>(*byte);
    at += static_cast<std::size_t>(decoded->Length);
  }
  // Measured after the conversion, where a character is one byte: a Cyrillic letter counts once,
  // though it takes two bytes in UTF-8. Trailing blanks were dropped before and do not count.
  if (static_cast<int>(name.size()) > width)
    Refuse(value, field, "имя длиннее " + std::to_string(width) + " знаков");
  return PadToWidth(name, width);
}

// Needs plant.ProductCount already set. The plant's tables are indexed from 1 and the JSON lists
// from 0, which Slot bridges.
void ReadProducts(const JsonValue& document, PlantData& plant) {
  const JsonValue& names =
      Table(Member(document, "ProductNames", ""), "ProductNames", plant.ProductCount);
  const JsonValue& records =
      Table(Member(document, "Products", ""), "Products", plant.ProductCount);
  const std::vector<std::string> members = MemberNames(kProductFields);
  for (int product = 1; product <= plant.ProductCount; ++product) {
    plant.ProductNames[product] = Name(names.Items[Slot(product)],
                                       ItemPath("ProductNames", Slot(product)), kProductNameWidth);
    const std::string path = ItemPath("Products", Slot(product));
    const JsonValue& object = records.Items[Slot(product)];
    // Runs before the fields are looked up, so a misspelt name is reported at its own line as
    // unknown and not as a missing field.
    OnlyMembers(object, members, path);
    for (const auto& field : kProductFields) {
      plant.Products[product].*field.Member =
          Number(Member(object, field.Name, path), MemberPath(path, field.Name));
    }
  }
}

// Needs both counts already set: the apparatus count for the lists and the product count for each
// work time table.
void ReadApparatus(const JsonValue& document, PlantData& plant) {
  const JsonValue& names =
      Table(Member(document, "ApparatusNames", ""), "ApparatusNames", plant.ApparatusCount);
  const JsonValue& records =
      Table(Member(document, "Apparatus", ""), "Apparatus", plant.ApparatusCount);
  const std::vector<std::string> members = MemberNames(kApparatusScalars, {kWorkTimeName});
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    plant.ApparatusNames[apparatus] =
        Name(names.Items[Slot(apparatus)], ItemPath("ApparatusNames", Slot(apparatus)),
             kApparatusNameWidth);
    const std::string path = ItemPath("Apparatus", Slot(apparatus));
    const JsonValue& record = records.Items[Slot(apparatus)];
    OnlyMembers(record, members, path);
    for (const auto& field : kApparatusScalars) {
      plant.Apparatus[apparatus].*field.Member =
          Number(Member(record, field.Name, path), MemberPath(path, field.Name));
    }
    const std::string workTimePath = MemberPath(path, kWorkTimeName);
    // Each apparatus has its own list with one entry per product, and a list of another length is
    // refused under the path of that apparatus.
    const JsonValue& workTime =
        Table(Member(record, kWorkTimeName, path), workTimePath, plant.ProductCount);
    for (int product = 1; product <= plant.ProductCount; ++product) {
      plant.Apparatus[apparatus].WorkTime[product] =
          Number(workTime.Items[Slot(product)], ItemPath(workTimePath, Slot(product)));
    }
  }
}

// The top-level names that ReadDocument reads itself. A name read there must also stand here, or
// ReadCompanion would treat it as a companion member.
constexpr std::array<const char*, 7> kPlantMembers = {
    "ApparatusCount", "ProductCount", "DailyFund", "ProductNames",
    "ApparatusNames", "Products",     "Apparatus"};

// The value as the companion reader takes it (its members hold no number
// that needs its text).
Json CompanionValue(const JsonValue& value) {
  switch (value.Type) {
    case JsonValue::Kind::Null:
      return nullptr;
    case JsonValue::Kind::Boolean:
      return value.Text == "true";
    case JsonValue::Kind::Number: {
      // A whole number keeps its kind: the companion document numbers its
      // apparatus with them.
      const char* const end = value.Text.data() + value.Text.size();
      std::int64_t whole = 0;
      // Both tests are needed: "1.5" parses as 1 without an error but leaves ".5" unread, so it
      // goes on to be read as a Real.
      if (const auto [rest, error] = std::from_chars(value.Text.data(), end, whole);
          error == std::errc{} && rest == end)
        return whole;
      Real number = 0;
      std::from_chars(value.Text.data(), end, number);
      return number;
    }
    case JsonValue::Kind::String:
      return value.Text;
    case JsonValue::Kind::Array: {
      Json array = Json::array();
      for (const JsonValue& item : value.Items) array.push_back(CompanionValue(item));
      return array;
    }
    case JsonValue::Kind::Object: {
      Json object = Json::object();
      for (const JsonMember& member : value.Members)
        object[member.Name] = CompanionValue(member.Value);
      return object;
    }
  }
  return nullptr;
}

// The value that a path such as "Calendar.Holidays[2]" names, or `document`.
const JsonValue& ValueAt(const JsonValue& document, std::string_view path) {
  // Goes down one step for each part of the path. For "Calendar.Holidays[2]" the parts are
  // "Calendar", ".Holidays" and "[2]", and the result is the second holiday.
  const JsonValue* value = &document;
  while (!path.empty()) {
    // The search starts at 1 to pass over the separator that opens the part, so every turn takes
    // at least one character and the loop ends.
    const std::size_t end = std::min(path.find_first_of(".[", 1), path.size());
    std::string_view part = path.substr(0, end);
    path.remove_prefix(end);
    const JsonValue* next = nullptr;
    if (part.starts_with('[')) {
      std::size_t item = 0;
      std::from_chars(part.data() + 1, part.data() + part.size(), item);
      path.remove_prefix(path.starts_with(']') ? 1 : 0);
      // Positions in a path count from 1; a 0 or a number past the end finds nothing.
      if (item >= 1 && item <= value->Items.size()) next = &value->Items[item - 1];
    } else {
      if (part.starts_with('.')) part.remove_prefix(1);
      next = value->Find(part);
    }
    // A part that is not found ends the walk at the nearest value that exists, so the refusal
    // still gets a line close to the problem.
    if (next == nullptr) break;
    value = next;
  }
  return *value;
}

// The members of the companion document, which the document may hold beside
// the data file's.
void ReadCompanion(const JsonValue& document, PlantData& plant) {
  // Collects what is left over after the plant's own members into one object, which
  // ReadCompanionJson then checks as a whole.
  Json companion = Json::object();
  for (const JsonMember& member : document.Members) {
    if (std::ranges::find(kPlantMembers, member.Name) != kPlantMembers.end()) continue;
    if (!IsCompanionMember(member.Name))
      Refuse(member.Value, member.Name, "такого поля в данных нет");
    companion[member.Name] = CompanionValue(member.Value);
  }
  // The companion reader names a problem by its path only; the line is found by following that
  // path in the parsed document.
  if (const std::optional<CompanionProblem> problem = ReadCompanionJson(companion, plant))
    Refuse(ValueAt(document, problem->Field), problem->Field, Cp866ToUtf8(problem->What));
}

void ReadDocument(const JsonValue& document, PlantData& plant) {
  if (document.Type != JsonValue::Kind::Object)
    Refuse(document, "", "документ должен быть объектом JSON");
  // Comes before the plant's members, so an unknown top-level name is refused before a missing
  // one: "DailyFnd" is reported itself, not the absence of DailyFund.
  ReadCompanion(document, plant);
  // The counts are set before the tables are read, since Table and the loops take their lengths
  // from the plant.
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
  // A count of 0 or less runs no turn and leaves empty lists, which is the length Table asks for
  // when the document is read back.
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
  // Added last, so the companion members follow the tables in the text.
  const Json companion = CompanionJson(plant);
  for (const auto& [key, value] : companion.items()) document[key] = value;
  return document.dump(2) + "\n";
}

// The plant is filled as the document is walked, so after a refusal it may hold some of the new
// values and must not be used.
std::optional<PlantJsonRefusal> ReadPlantJson(std::string_view text, PlantData& plant) {
  JsonValue document;
  // A text that does not parse is refused before the plant is touched, with the line and message
  // of the parser.
  if (const std::optional<JsonRefusal> refusal = ReadJson(text, document))
    return PlantJsonRefusal{refusal->Line, refusal->Message};
  try {
    ReadDocument(document, plant);
  } catch (const FieldRefusal& refusal) {
    if (refusal.Field.empty()) return PlantJsonRefusal{refusal.Line, refusal.Message};
    return PlantJsonRefusal{refusal.Line, "поле \"" + refusal.Field + "\": " + refusal.Message};
  }
  return std::nullopt;
}
