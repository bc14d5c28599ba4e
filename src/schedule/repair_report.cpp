#include "schedule/repair_report.h"

#include "plant/cp866.h"
#include "plant/number_text.h"

namespace {

constexpr std::string_view kSeparator = " | ";

std::string_view EventCode(RepairEvent event) {
  switch (event) {
    case RepairEvent::Service:
      return " |  TO ";
    case RepairEvent::CurrentRepair:
      return " |  TP ";
    case RepairEvent::CapitalRepair:
      return " |  KP ";
  }
  return {};
}

}  // namespace

RepairReport::RepairReport(std::string_view fileName)
    : ReportFile(
          fileName, Cp866("    ГРАФИК ПРОВЕДЕНИЯ ПЛАНОВО-ПРЕДУПРЕДИТЕЛЬНЫХ РЕМОНТОВ ОБОРУДОВАНИЯ"),
          Cp866("   НАЗ. АПП.  | НАЗВ.  ПРОДУКТА | N п/т | НАРАБОТ. | РЕМ. | ВЫХ.ПАРТ |  СУТКИ"), 78) {}

void RepairReport::EventRow(const std::string& apparatusName, const std::string& productName,
                            std::int16_t batch, Real runHours, RepairEvent event,
                            Real releaseTime, Real releaseDay) {
  row_.assign("   ");
  row_ += apparatusName;
  row_ += kSeparator;
  row_ += productName;
  row_ += kSeparator;
  row_ += IntegerText(batch, 5);
  row_ += kSeparator;
  row_ += FixedText(runHours, 8, 2);
  row_ += EventCode(event);
  row_ += kSeparator;
  row_ += FixedText(releaseTime, 8, 2);
  row_ += kSeparator;
  row_ += FixedText(releaseDay, 6, 1);
  Line(row_);
}

void RepairReport::ClosingTable(const PlantData& plant) {
  Line("");
  Line("");
  Line(Cp866("    НАРАБОТКА АППАРАТОВ ПОСЛЕ ВЫПОЛНЕНИЯ ПЛАНА ВЫПУСКА ПРОДУКЦИИ"));
  Line("");
  Line(Cp866("   НАЗ. АПП.  | НАРАБОТКА"));
  Line(std::string(25, '-'));
  for (int j = 1; j <= plant.ApparatusCount; ++j) {
    Line("   " + plant.ApparatusNames[j] + std::string(kSeparator) +
         FixedText(plant.Apparatus[j].RunHours, 8, 2));
  }
}
