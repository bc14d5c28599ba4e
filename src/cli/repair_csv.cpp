/*
 * Turns repair events into CSV records: the constructor writes the titles at once, and each
 * EventRow then fills and writes one record through the same record_.
 */
#include "cli/repair_csv.h"

#include "cli/script_text.h"

RepairCsv::RepairCsv(OutputFile& output, const PlantData& plant)
    : RowsFile(output), plant_(plant), dates_(plant) {
  record_.Field("N апп.")
      .Field("НАЗ. АПП.")
      .Field("N прод.")
      .Field("НАЗВ.  ПРОДУКТА")
      .Field("N п/т")
      .Field("НАРАБОТ.")
      .Field("РЕМ.")
      .Field("ВЫХ.ПАРТ")
      .Field("СУТКИ");
  if (dates_.Dated()) record_.Field("ДАТА ВЫХ.ПАРТ (местное время)");
  Write(record_.End());
}

void RepairCsv::EventRow(const RepairEventRow& row) {
  record_.Integer(row.Apparatus)
      .Field(ScriptName(plant_.ApparatusNames[row.Apparatus]))
      .Integer(row.Product)
      .Field(ScriptName(plant_.ProductNames[row.Product]))
      .Integer(row.Batch)
      .Number(row.RunHours)
      .Field(RepairEventCode(row.Event))
      .Number(row.ReleaseTime)
      .Number(row.ReleaseDay);
  // Has to follow the same condition as the title in the constructor, or rows and header would
  // differ in their number of fields.
  if (dates_.Dated()) record_.Plain(dates_.Iso(row.ReleaseTime));
  Write(record_.End());
}
