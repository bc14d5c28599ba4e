/*
 * Turns the calculation's calls into lines of text as they come. The constructor has the heading
 * written, StartProduct draws a dash line, StartEventRows hands over the names for the rows that
 * follow, and EventRow fills one row in place. PlanComplete adds the closing table, whose shape
 * depends on waits_, so RepairsTookTime has to come before it.
 */
#include "schedule/repair_report.h"

#include <string>

#include "numbers/in_place_number_text.h"
#include "text/cp866.h"

namespace {

// The event's code with the separators around it, by the event's number,
// all of one length so that a row copies it in one fixed piece.
constexpr std::size_t kEventCodeLength = sizeof " |  TO  | " - 1;
// Indexed by the enumerator's value: CapitalRepair is 2 and picks " |  KP  | ". A code of another
// length would be cut or read past its end.
constexpr const char* kEventCodes[] = {" |  TO  | ", " |  TP  | ", " |  KP  | "};
static_assert(static_cast<int>(RepairEvent::Service) == 0 &&
              static_cast<int>(RepairEvent::CurrentRepair) == 1 &&
              static_cast<int>(RepairEvent::CapitalRepair) == 2);

constexpr int kDashes = 78;
constexpr int kDateColumnDashes = 3 + static_cast<int>(ReportDates::kWidth);

std::string ColumnTitles(bool dated) {
  std::string titles =
      Cp866("   НАЗ. АПП.  | НАЗВ.  ПРОДУКТА | N п/т | НАРАБОТ. | РЕМ. | ВЫХ.ПАРТ |  СУТКИ");
  if (dated) titles += Cp866(" |    ДАТА ВЫХ.");
  return titles;
}

}  // namespace

// The base is built before dates_, so temporary ReportDates of the same calendar and fund decide
// on the date column here.
RepairReport::RepairReport(std::string_view fileName, const PlantData& plant,
                           BlockDestination* destination)
    : ReportFile(fileName,
                 Cp866("    ГРАФИК ПРОВЕДЕНИЯ ПЛАНОВО-ПРЕДУПРЕДИТЕЛЬНЫХ РЕМОНТОВ ОБОРУДОВАНИЯ"),
                 ColumnTitles(ReportDates(plant.Calendar, plant.DailyFund).Dated()),
                 ReportDates(plant.Calendar, plant.DailyFund).Dated() ? kDashes + kDateColumnDashes
                                                                      : kDashes,
                 destination),
      plant_(plant),
      dates_(plant.Calendar, plant.DailyFund) {}

void RepairReport::StartProduct(int /*product*/) { ProductSeparator(); }

void RepairReport::StartEventRows(int apparatus, int product) {
  StartRows({plant_.ApparatusNames[apparatus], plant_.ProductNames[product]});
}

// The event's own Apparatus and Product are not read: the names come from the last StartEventRows.
// Each Put returns where the next piece goes, so the calls stand in column order.
void RepairReport::EventRow(const RepairEventRow& event) {
  char* out = PutIntegerText<5>(NewRow(), event.Batch);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<2, 8>(out, event.RunHours);
  out = Put(out, std::string_view(kEventCodes[static_cast<int>(event.Event)], kEventCodeLength));
  out = PutFixedText<2, 8>(out, event.ReleaseTime);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<1, 6>(out, event.ReleaseDay);
  if (dates_.Dated()) {
    out = Put(out, kColumnSeparator);
    out = Put(out, dates_.Column(event.ReleaseTime));
  }
  EndRow(out);
}

void RepairReport::PlanComplete(const PlantData& plant) {
  Line("");
  Line("");
  Line(Cp866("    НАРАБОТКА АППАРАТОВ ПОСЛЕ ВЫПОЛНЕНИЯ ПЛАНА ВЫПУСКА ПРОДУКЦИИ"));
  Line("");
  // Null unless some batch waited; repairs that take time but delay nothing leave the table at two
  // columns.
  if (waits_ == nullptr) {
    Line(Cp866("   НАЗ. АПП.  | НАРАБОТКА"));
    Line(std::string(25, '-'));
  } else {
    Line(Cp866("   НАЗ. АПП.  | НАРАБОТКА | ПРОСТОЙ,Ч"));
    Line(std::string(36, '-'));
  }
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    StartRows({plant.ApparatusNames[apparatus]});
    char* out = PutFixedText<2, 8>(NewRow(), plant.Apparatus[apparatus].RunHours);
    if (waits_ != nullptr) {
      out = Put(out, kColumnSeparator);
      out = PutFixedText<2, 9>(out, waits_->Downtime(apparatus));
    }
    EndRow(out);
  }
}
