/*
 * Formats each calendar row as fixed-width text the moment it arrives, writing straight into the
 * row buffer of the report base. Whether the plant's calendar dates the report decides the titles,
 * the length of the dash line and the two extra columns alike, so the heading and the rows must
 * change together.
 */
#include "calendar/calendar_report.h"

#include <string>

#include "numbers/in_place_number_text.h"
#include "numbers/number_text.h"
#include "text/cp866.h"

namespace {

std::string ColumnTitles(bool dated) {
  std::string titles = Cp866("   НАЗВ.  ПРОДУКТА | N п/т | ВХ. ПАРТ | СУТ-ВХ | ВЫХ.ПАРТ | СУТ-ВЫХ");
  if (dated) titles += Cp866(" |     ДАТА ВХ.     |    ДАТА ВЫХ.");
  return titles;
}

constexpr int kDashes = 64;
constexpr int kDateColumnDashes = 3 + static_cast<int>(ReportDates::kWidth);

}  // namespace

// The base is constructed before dates_, so its arguments use temporary ReportDates; reading
// dates_ there would touch a member not yet constructed.
CalendarReport::CalendarReport(std::string_view fileName, const PlantData& plant,
                               BlockDestination* destination)
    : ReportFile(fileName, Cp866("    КАЛЕНДАРНЫЙ ПЛАН ЗАГРУЗКИ И ВЫПУСКА ПАРТИЙ ПРОДУКЦИИ "),
                 ColumnTitles(ReportDates(plant.Calendar, plant.DailyFund).Dated()),
                 ReportDates(plant.Calendar, plant.DailyFund).Dated()
                     ? kDashes + 2 * kDateColumnDashes
                     : kDashes,
                 destination),
      plant_(plant),
      dates_(plant.Calendar, plant.DailyFund) {}

void CalendarReport::StartProduct(int product) {
  ProductSeparator();
  StartRows({plant_.ProductNames[product]});
}

// Each call returns the position after its text and EndRow takes the last one, so the calls must
// follow the order of the titles.
void CalendarReport::BatchRow(const CalendarBatchRow& batch) {
  char* out = PutIntegerText<5>(NewRow(), batch.Batch);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<2, 8>(out, batch.LoadTime);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<1, 6>(out, batch.LoadDay);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<2, 8>(out, batch.ReleaseTime);
  out = Put(out, kColumnSeparator);
  out = PutFixedText<1, 6>(out, batch.ReleaseDay);
  if (dates_.Dated()) {
    out = Put(out, kColumnSeparator);
    // Dates are found from the times in hours, not from the day numbers.
    out = Put(out, dates_.Column(batch.LoadTime));
    out = Put(out, kColumnSeparator);
    out = Put(out, dates_.Column(batch.ReleaseTime));
  }
  EndRow(out);
}

void CalendarReport::Waited(Real totalWait) {
  Line(Cp866("   ОЖИДАНИЕ РЕМОНТОВ ВСЕГО, Ч: ") + FixedText(totalWait, 0, 2));
}
