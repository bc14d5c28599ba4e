// A plan as one JSON document, written as its rows arise:
//   {"ProductNames": [...], "ApparatusNames": [...], "<rows>": [{...}, ...], ...}
// with the names as scripts take them, a row object per line and the members
// that close the document (set while the rows go) after the rows.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/rows_file.h"
#include "plant/plant_data.h"

class JsonRows : public RowsFile {
 public:
  // Ends the rows and the document.
  Failure Close() override;

 protected:
  JsonRows(OutputFile& output, const PlantData& plant, std::string_view rowsMember);

  void Row(const nlohmann::ordered_json& row);
  // A member after the rows.
  nlohmann::ordered_json& ClosingMember(const char* name) { return closing_[name]; }

 private:
  bool firstRow_ = true;
  nlohmann::ordered_json closing_ = nlohmann::ordered_json::object();
};
