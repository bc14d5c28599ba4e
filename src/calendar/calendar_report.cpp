#include "calendar/calendar_report.h"

#include "plant/cp866.h"
#include "plant/number_text.h"

namespace {

constexpr std::string_view kSeparator = " | ";

}  // namespace

CalendarReport::CalendarReport(std::string_view fileName)
    : ReportFile(fileName, Cp866("    КАЛЕНДАРНЫЙ ПЛАН ЗАГРУЗКИ И ВЫПУСКА ПАРТИЙ ПРОДУКЦИИ "),
                 Cp866("   НАЗВ.  ПРОДУКТА | N п/т | ВХ. ПАРТ | СУТ-ВХ | ВЫХ.ПАРТ | СУТ-ВЫХ"), 64) {}

void CalendarReport::BatchRow(const std::string& productName, std::int16_t batch, Real loadTime,
                              Real loadDay, Real releaseTime, Real releaseDay) {
  row_.assign("   ");
  row_ += productName;
  row_ += kSeparator;
  row_ += IntegerText(batch, 5);
  row_ += kSeparator;
  row_ += FixedText(loadTime, 8, 2);
  row_ += kSeparator;
  row_ += FixedText(loadDay, 6, 1);
  row_ += kSeparator;
  row_ += FixedText(releaseTime, 8, 2);
  row_ += kSeparator;
  row_ += FixedText(releaseDay, 6, 1);
  Line(row_);
}
