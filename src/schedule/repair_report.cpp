#include "schedule/repair_report.h"

#include "plant/cp866.h"
#include "plant/number_text.h"

namespace {

// The event's code with the separators around it.
std::string_view EventCode(RepairEvent event) {
  switch (event) {
    case RepairEvent::Service:
      return " |  TO  | ";
    case RepairEvent::CurrentRepair:
      return " |  TP  | ";
    case RepairEvent::CapitalRepair:
      return " |  KP  | ";
  }
  return {};
}

}  // namespace

RepairReport::RepairReport(std::string_view fileName)
    : ReportFile(
          fileName, Cp866("    ГРАФИК ПРОВЕДЕНИЯ ПЛАНОВО-ПРЕДУПРЕДИТЕЛЬНЫХ РЕМОНТОВ ОБОРУДОВАНИЯ"),
          Cp866("   НАЗ. АПП.  | НАЗВ.  ПРОДУКТА | N п/т | НАРАБОТ. | РЕМ. | ВЫХ.ПАРТ |  СУТКИ"),
          78) {}

void RepairReport::StartEventRows(std::string_view apparatusName, std::string_view productName) {
  StartRows({apparatusName, productName});
}

void RepairReport::EventRow(std::int16_t batch, Real runHours, RepairEvent event, Real releaseTime,
                            Real releaseDay) {
  std::string& row = NewRow();
  AppendIntegerText(row, batch, 5);
  row += kColumnSeparator;
  AppendFixedText(row, runHours, 8, 2);
  row += EventCode(event);
  AppendFixedText(row, releaseTime, 8, 2);
  row += kColumnSeparator;
  AppendFixedText(row, releaseDay, 6, 1);
  WriteRow();
}

void RepairReport::ClosingTable(const PlantData& plant) {
  Line("");
  Line("");
  Line(Cp866("    НАРАБОТКА АППАРАТОВ ПОСЛЕ ВЫПОЛНЕНИЯ ПЛАНА ВЫПУСКА ПРОДУКЦИИ"));
  Line("");
  Line(Cp866("   НАЗ. АПП.  | НАРАБОТКА"));
  Line(std::string(25, '-'));
  for (int j = 1; j <= plant.ApparatusCount; ++j) {
    StartRows({plant.ApparatusNames[j]});
    AppendFixedText(NewRow(), plant.Apparatus[j].RunHours, 8, 2);
    WriteRow();
  }
}
