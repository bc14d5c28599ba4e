#include "calendar/calendar_report.h"

#include "plant/cp866.h"
#include "plant/number_text.h"

namespace {

const std::string kDashes(64, '-');
constexpr std::string_view kSeparator = " | ";

}  // namespace

CalendarReport::CalendarReport(std::string_view fileName) : ReportFile(fileName) {
  Line("");
  Line(Cp866("    КАЛЕНДАРНЫЙ ПЛАН ЗАГРУЗКИ И ВЫПУСКА ПАРТИЙ ПРОДУКЦИИ "));
  Line("");
  Line(Cp866("   НАЗВ.  ПРОДУКТА | N п/т | ВХ. ПАРТ | СУТ-ВХ | ВЫХ.ПАРТ | СУТ-ВЫХ"));
  Line(kDashes);
}

void CalendarReport::ProductSeparator() { Line(kDashes); }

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
