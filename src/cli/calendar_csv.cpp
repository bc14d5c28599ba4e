#include "cli/calendar_csv.h"

#include "cli/script_text.h"

CalendarCsv::CalendarCsv(OutputFile& output, const PlantData& plant)
    : RowsFile(output), plant_(plant) {
  Write(record_.Field("N прод.")
            .Field("НАЗВ.  ПРОДУКТА")
            .Field("N п/т")
            .Field("ВХ. ПАРТ")
            .Field("СУТ-ВХ")
            .Field("ВЫХ.ПАРТ")
            .Field("СУТ-ВЫХ")
            .End());
}

void CalendarCsv::BatchRow(const CalendarBatchRow& row) {
  Write(record_.Integer(row.Product)
            .Field(ScriptName(plant_.ProductNames[row.Product]))
            .Integer(row.Batch)
            .Number(row.LoadTime)
            .Number(row.LoadDay)
            .Number(row.ReleaseTime)
            .Number(row.ReleaseDay)
            .End());
}
