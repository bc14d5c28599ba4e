#include "calendar/calendar_report.h"

#include "numbers/in_place_number_text.h"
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
  char* out = PutIntegerText<5>(NewRow(), batch.Batch);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<2, 8>(out, batch.LoadTime);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<1, 6>(out, batch.LoadDay);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<2, 8>(out, batch.ReleaseTime);
  out = Put(out, kColumnSeparator);
  EndRow(PutFixedText<1, 6>(out, batch.ReleaseDay));
}
