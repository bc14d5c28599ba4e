/*
 * Writes a JSON document piece by piece through the base class's Write, so the rows are not
 * collected here: the constructor puts out the names and opens the row array, Row adds to it, and
 * Close ends it and appends the closing members.
 */
#include "cli/json_rows.h"

#include <string>

#include "cli/script_text.h"

namespace {

// The names of entries 1..count.
template <typename Names>
nlohmann::ordered_json NameList(const Names& names, int count) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (int k = 1; k <= count; ++k) list.push_back(ScriptName(names[k]));
  return list;
}

}  // namespace

JsonRows::JsonRows(OutputFile& output, const PlantData& plant, std::string_view rowsMember)
    : RowsFile(output) {
  Write("{\"ProductNames\": " + NameList(plant.ProductNames, plant.ProductCount).dump() + ",\n");
  Write("\"ApparatusNames\": " + NameList(plant.ApparatusNames, plant.ApparatusCount).dump() +
        ",\n");
  Write(nlohmann::ordered_json(rowsMember).dump() + ": [");
}

void JsonRows::Row(const nlohmann::ordered_json& row) {
  // The separator goes before a row, so the last one has no trailing comma.
  Write(firstRow_ ? "\n" : ",\n");
  firstRow_ = false;
  Write(row.dump());
}

Failure JsonRows::Close() {
  Write("\n]");
  for (const auto& [name, value] : closing_.items()) {
    Write(",\n" + nlohmann::ordered_json(name).dump() + ": " + value.dump());
  }
  Write("}\n");
  return WriteFailure();
}
