/*
 * Writes the header from the constructor and then one CSV record for each batch row, all through
 * the same CsvRecord. The fields of BatchRow() must keep the order of the header's titles.
 */
#include "cli/calendar_csv.h"

#include "cli/script_text.h"

CalendarCsv::CalendarCsv(OutputFile& output, const PlantData& plant)
    : RowsFile(output), plant_(plant), dates_(plant) {
  record_.Field("N прод.")
      .Field("НАЗВ.  ПРОДУКТА")
      .Field("N п/т")
      .Field("ВХ. ПАРТ")
      .Field("СУТ-ВХ")
      .Field("ВЫХ.ПАРТ")
      .Field("СУТ-ВЫХ");
  if (dates_.Dated()) {
    record_.Field("ДАТА ВХ. ПАРТ (местное время)").Field("ДАТА ВЫХ.ПАРТ (местное время)");
  }
  Write(record_.End());
}

void CalendarCsv::BatchRow(const CalendarBatchRow& row) {
  record_.Integer(row.Product)
      .Field(ScriptName(plant_.ProductNames[row.Product]))
      .Integer(row.Batch)
      .Number(row.LoadTime)
      .Number(row.LoadDay)
      .Number(row.ReleaseTime)
      .Number(row.ReleaseDay);
  // The same test as for the header's two date titles, so records and header have equally many
  // fields.
  if (dates_.Dated()) {
    record_.Plain(dates_.Iso(row.LoadTime));
    record_.Plain(dates_.Iso(row.ReleaseTime));
  }
  Write(record_.End());
}
