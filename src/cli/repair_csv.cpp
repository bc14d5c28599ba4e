#include "cli/repair_csv.h"

#include "cli/script_text.h"

RepairCsv::RepairCsv(OutputFile& output, const PlantData& plant) : RowsFile(output), plant_(plant) {
  Write(record_.Field("N апп.")
            .Field("НАЗ. АПП.")
            .Field("N прод.")
            .Field("НАЗВ.  ПРОДУКТА")
            .Field("N п/т")
            .Field("НАРАБОТ.")
            .Field("РЕМ.")
            .Field("ВЫХ.ПАРТ")
            .Field("СУТКИ")
            .End());
}

void RepairCsv::EventRow(const RepairEventRow& row) {
  Write(record_.Integer(row.Apparatus)
            .Field(ScriptName(plant_.ApparatusNames[row.Apparatus]))
            .Integer(row.Product)
            .Field(ScriptName(plant_.ProductNames[row.Product]))
            .Integer(row.Batch)
            .Number(row.RunHours)
            .Field(RepairEventCode(row.Event))
            .Number(row.ReleaseTime)
            .Number(row.ReleaseDay)
            .End());
}
