#include "calendar/calendar_report.h"

#include "plant/number_text.h"
#include "text/cp866.h"

CalendarReport::CalendarReport(std::string_view fileName, const PlantData& plant)
    : ReportFile(fileName, Cp866("    КАЛЕНДАРНЫЙ ПЛАН ЗАГРУЗКИ И ВЫПУСКА ПАРТИЙ ПРОДУКЦИИ "),
                 Cp866("   НАЗВ.  ПРОДУКТА | N п/т | ВХ. ПАРТ | СУТ-ВХ | ВЫХ.ПАРТ | СУТ-ВЫХ"), 64),
      plant_(plant) {}

void CalendarReport::StartProduct(int product) {
  ProductSeparator();
  StartRows({plant_.ProductNames[product]});
}

void CalendarReport::BatchRow(const CalendarBatchRow& batch) {
  std::string& row = NewRow();
  AppendIntegerText(row, batch.Batch, 5);
  row += kColumnSeparator;
  AppendFixedText(row, batch.LoadTime, 8, 2);
  row += kColumnSeparator;
  AppendFixedText(row, batch.LoadDay, 6, 1);
  row += kColumnSeparator;
  AppendFixedText(row, batch.ReleaseTime, 8, 2);
  row += kColumnSeparator;
  AppendFixedText(row, batch.ReleaseDay, 6, 1);
  WriteRow();
}
