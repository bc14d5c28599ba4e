#include "calendar/calendar_report.h"

#include "plant/in_place_number_text.h"
#include "text/cp866.h"

CalendarReport::CalendarReport(std::string_view fileName, const PlantData& plant,
                               BlockDestination* destination)
    : ReportFile(fileName, Cp866("    КАЛЕНДАРНЫЙ ПЛАН ЗАГРУЗКИ И ВЫПУСКА ПАРТИЙ ПРОДУКЦИИ "),
                 Cp866("   НАЗВ.  ПРОДУКТА | N п/т | ВХ. ПАРТ | СУТ-ВХ | ВЫХ.ПАРТ | СУТ-ВЫХ"), 64,
                 destination),
      plant_(plant) {}

void CalendarReport::StartProduct(int product) {
  ProductSeparator();
  StartRows({plant_.ProductNames[product]});
}

void CalendarReport::BatchRow(const CalendarBatchRow& batch) {
  char* out = PutIntegerText(NewRow(), batch.Batch, 5);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<2>(out, batch.LoadTime, 8);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<1>(out, batch.LoadDay, 6);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<2>(out, batch.ReleaseTime, 8);
  out = Put(out, kColumnSeparator);
  EndRow(PutFixedText<1>(out, batch.ReleaseDay, 6));
}
