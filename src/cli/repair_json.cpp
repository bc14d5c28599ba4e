/*
 * Turns each repair event into one JSON object as it arrives and, after the plan, adds the running
 * hours as a closing member. Both go through JsonRows, which holds the output.
 */
#include "cli/repair_json.h"

#include "cli/script_text.h"

RepairJson::RepairJson(OutputFile& output, const PlantData& plant)
    : JsonRows(output, plant, "Events"), plant_(plant), dates_(plant) {}

void RepairJson::EventRow(const RepairEventRow& row) {
  nlohmann::ordered_json object = {
      {"Apparatus", row.Apparatus},
      {"ApparatusName", ScriptName(plant_.ApparatusNames[row.Apparatus])},
      {"Product", row.Product},
      {"ProductName", ScriptName(plant_.ProductNames[row.Product])},
      {"Batch", row.Batch},
      {"RunHours", row.RunHours},
      {"Event", RepairEventCode(row.Event)},
      {"ReleaseTime", row.ReleaseTime},
      {"ReleaseDay", row.ReleaseDay}};
  // Without a calendar the key is left out altogether; with one, a time outside its years gives an
  // empty string. The copy is needed because the text of Iso lasts only until its next call.
  if (dates_.Dated()) object["ReleaseDateTime"] = std::string(dates_.Iso(row.ReleaseTime));
  Row(object);
}

void RepairJson::PlanComplete(const PlantData& plant) {
  nlohmann::ordered_json& hours = ClosingMember("RunHoursAfter");
  hours = nlohmann::ordered_json::array();
  // Apparatus numbers start at 1 and run up to the count itself.
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    hours.push_back({{"Apparatus", apparatus},
                     {"ApparatusName", ScriptName(plant.ApparatusNames[apparatus])},
                     {"RunHours", plant.Apparatus[apparatus].RunHours}});
  }
}
