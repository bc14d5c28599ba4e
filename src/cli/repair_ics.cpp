/*
 * Writes the repair schedule as an iCalendar file with libical. Close does the work: it dates the
 * rows held in events_, makes one calendar event of each and writes the whole text in one piece
 * before the base class closes the output. Rows that cannot be dated are left out.
 */
#include "cli/repair_ics.h"

#include <libical/ical.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <tuple>

#include "formats/script_text.h"

namespace {

// What calendar programs show for each kind of event.
std::string EventTitle(RepairEvent event) {
  switch (event) {
    case RepairEvent::Service:
      return "ТО (техническое обслуживание)";
    case RepairEvent::CurrentRepair:
      return "ТР (текущий ремонт)";
    case RepairEvent::CapitalRepair:
      return "КР (капитальный ремонт)";
  }
  return "";
}

// A null zone makes the time floating: it is written without a zone and shown as the same clock
// time everywhere.
icaltimetype FloatingTime(const PlanMoment& moment) {
  icaltimetype time = icaltime_from_string(IcsMomentText(moment).c_str());
  time.zone = nullptr;
  return time;
}

// The time the file is made, as RFC 5545 asks of DTSTAMP; SOURCE_DATE_EPOCH
// fixes it for reproducible output.
icaltimetype StampTime() {
  std::time_t now = std::time(nullptr);
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"))
    now = static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
  return icaltime_from_timet_with_zone(now, 0, icaltimezone_get_utc_timezone());
}

// Freeing the calendar also frees the events added to it, so they need no owner of their own.
struct CalendarDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

}  // namespace

// The plant must have a calendar, because it is dereferenced here without a test.
RepairIcs::RepairIcs(BlockDestination& destination, std::string_view fileName,
                     const PlantData& plant, std::string_view plantName)
    : RowsFile(destination, fileName),
      plant_(plant),
      plantName_(plantName),
      dates_(*plant.Calendar, plant.DailyFund) {}

Failure RepairIcs::Close() {
  const std::unique_ptr<icalcomponent, CalendarDeleter> calendar(
      icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                          icalproperty_new_prodid("-//batchplan//График ППР//RU"), nullptr));
  // Taken once, so all events of a file carry the same stamp.
  const icaltimetype stamp = StampTime();
  std::map<std::tuple<int, RepairEvent>, int> counts;
  for (const RepairEventRow& row : events_) {
    const std::optional<PlanMoment> moment = dates_.At(row.ReleaseTime);
    // Skipped before the counter moves, so the numbers in the identifiers have no gaps.
    if (!moment) continue;
    const int count = ++counts[{row.Apparatus, row.Event}];
    const std::string apparatus = ScriptName(plant_.ApparatusNames[row.Apparatus]);
    const std::string product = ScriptName(plant_.ProductNames[row.Product]);
    // Built from the plant name, apparatus, kind of event and running number, so the same schedule
    // gives the same identifiers. The second service of apparatus 3 has "-A3-" after the plant
    // name and ends in "-2@batchplan".
    std::string uid = plantName_;
    uid.append("-A").append(std::to_string(row.Apparatus)).append("-");
    uid.append(RepairEventCode(row.Event)).append("-").append(std::to_string(count));
    uid.append("@batchplan");
    const std::string summary = std::string(RepairEventCode(row.Event)).append(" ") + apparatus;
    std::string description = EventTitle(row.Event);
    description.append("\nАппарат: ").append(apparatus);
    description.append("\nПродукт: ").append(product);
    description.append("\nПартия: ").append(std::to_string(row.Batch));
    description.append("\nНаработка: ").append(FullNumber(row.RunHours)).append(" ч");
    description.append("\nВыпуск партии: ").append(FullNumber(row.ReleaseTime));
    description.append(" ч от начала плана, сутки ").append(FullNumber(row.ReleaseDay));
    // A repair that takes time ends that many working hours later.
    const std::optional<PlanMoment> end =
        row.Duration > 0 ? dates_.At(row.ReleaseTime + row.Duration) : std::nullopt;
    if (end) description.append("\nДлительность: ").append(FullNumber(row.Duration)).append(" ч");
    // The closing nullptr ends the variable argument list, and libical reads on past the arguments
    // without it. The event takes over the properties given to it.
    icalcomponent* event = icalcomponent_vanew(
        ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.c_str()), icalproperty_new_dtstamp(stamp),
        icalproperty_new_dtstart(FloatingTime(*moment)), icalproperty_new_summary(summary.c_str()),
        icalproperty_new_description(description.c_str()),
        icalproperty_new_categories(RepairEventCode(row.Event)), nullptr);
    // Without a duration the event has a start only.
    if (end) icalcomponent_add_property(event, icalproperty_new_dtend(FloatingTime(*end)));
    icalcomponent_add_component(calendar.get(), event);
  }
  // The _r form hands over a buffer that the caller must free, which is done once the text has
  // been written.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  Write(text);
  icalmemory_free_buffer(text);
  return RowsFile::Close();
}
