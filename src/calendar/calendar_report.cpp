#include "calendar/calendar_report.h"

#include "plant/cp866.h"
#include "plant/number_text.h"

CalendarReport::CalendarReport(std::string_view fileName)
    : ReportFile(fileName, Cp866("    КАЛЕНДАРНЫЙ ПЛАН ЗАГРУЗКИ И ВЫПУСКА ПАРТИЙ ПРОДУКЦИИ "),
                 Cp866("   НАЗВ.  ПРОДУКТА | N п/т | ВХ. ПАРТ | СУТ-ВХ | ВЫХ.ПАРТ | СУТ-ВЫХ"), 64) {
}

void CalendarReport::StartBatchRows(std::string_view productName) { StartRows({productName}); }

void CalendarReport::BatchRow(std::int16_t batch, Real loadTime, Real loadDay, Real releaseTime,
                              Real releaseDay) {
  std::string& row = NewRow();
  AppendIntegerText(row, batch, 5);
  row += kColumnSeparator;
  AppendFixedText(row, loadTime, 8, 2);
  row += kColumnSeparator;
  AppendFixedText(row, loadDay, 6, 1);
  row += kColumnSeparator;
  AppendFixedText(row, releaseTime, 8, 2);
  row += kColumnSeparator;
  AppendFixedText(row, releaseDay, 6, 1);
  WriteRow();
}
