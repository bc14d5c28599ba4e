/*
 * Turns each batch row into one JSON object and passes it to Row() of the base class.
 */
#include "cli/calendar_json.h"

#include "cli/script_text.h"

CalendarJson::CalendarJson(OutputFile& output, const PlantData& plant)
    : JsonRows(output, plant, "Batches"), plant_(plant), dates_(plant) {}

void CalendarJson::BatchRow(const CalendarBatchRow& row) {
  // The ordered type keeps the keys as listed here; nlohmann's plain json would sort them by name.
  nlohmann::ordered_json object = {
      {"Product", row.Product},      {"ProductName", ScriptName(plant_.ProductNames[row.Product])},
      {"Batch", row.Batch},          {"LoadTime", row.LoadTime},
      {"LoadDay", row.LoadDay},      {"ReleaseTime", row.ReleaseTime},
      {"ReleaseDay", row.ReleaseDay}};
  // Without dates the two keys are absent, not empty.
  if (dates_.Dated()) {
    object["LoadDateTime"] = std::string(dates_.Iso(row.LoadTime));
    object["ReleaseDateTime"] = std::string(dates_.Iso(row.ReleaseTime));
  }
  Row(object);
}
