#include "cli/calendar_json.h"

#include "cli/script_text.h"

CalendarJson::CalendarJson(OutputFile& output, const PlantData& plant)
    : JsonRows(output, plant, "Batches"), plant_(plant) {}

void CalendarJson::BatchRow(const CalendarBatchRow& row) {
  Row({{"Product", row.Product},
       {"ProductName", ScriptName(plant_.ProductNames[row.Product])},
       {"Batch", row.Batch},
       {"LoadTime", row.LoadTime},
       {"LoadDay", row.LoadDay},
       {"ReleaseTime", row.ReleaseTime},
       {"ReleaseDay", row.ReleaseDay}});
}
