// batchplan due: the repair events of a dated plant that fall within the
// next days, in time order, for a nightly job that mails the list.
#include <algorithm>
#include <charconv>
#include <ctime>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/commands.h"
#include "cli/csv_record.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/output_file.h"
#include "cli/plant_checks.h"
#include "cli/plant_input.h"
#include "dates/civil_date.h"
#include "dates/plan_dates.h"
#include "formats/script_text.h"
#include "numbers/number_text.h"
#include "schedule/repair_schedule.h"
#include "text/cp866.h"

namespace {

// The number in the usage message; the default itself is the text "14" given to DayCount, so the
// two have to change together.
constexpr int kDefaultDays = 14;
constexpr int kMostDays = 36600;

// The events of the whole plan, as the calculation hands them over.
class EventList : public RepairRows {
 public:
  // Rows carry their own apparatus and product numbers, so the calls that announce a product or an
  // apparatus need nothing done.
  void StartProduct(int /*product*/) override {}
  void StartEventRows(int /*apparatus*/, int /*product*/) override {}
  void EventRow(const RepairEventRow& row) override { Events.push_back(row); }
  void PlanComplete(const PlantData& /*plant*/) override {}
  Failure Stopped() const override { return std::nullopt; }

  std::vector<RepairEventRow> Events;
};

// Keeps the calendar moment beside its row, so that the date is worked out once and whichever list
// is written uses the same one.
struct DueEvent {
  PlanMoment Moment;
  RepairEventRow Row;
};

// Today's date by the local clock as a day number; tm counts years from 1900 and months from 0,
// hence the two additions.
int Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DayNumber({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

// The whole text has to be the number. from_chars stops at the first character that does not fit,
// so "14d" leaves `end` short of the text's end and gives nothing; so do an empty text, "0",
// "36601" and a number too large for int.
std::optional<int> DayCount(const std::string& text) {
  int days = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
  if (error != std::errc() || end != text.data() + text.size() || days < 1 || days > kMostDays)
    return std::nullopt;
  return days;
}

// Builds the table in code page 866 with CR LF line ends. RunDueCommand converts the finished text
// as a whole for utf8, so new wording added here has to go through Cp866() as well.
std::string TextList(const PlantData& plant, const std::vector<DueEvent>& events, int from,
                     int days) {
  std::string text = "\r\n" + Cp866("    РЕМОНТЫ С ") + DottedDateText(from) + Cp866(" НА ") +
                     std::to_string(days) + Cp866(" СУТ.") + "\r\n\r\n" +
                     Cp866(
                         "   ДАТА И ВРЕМЯ     | НАЗ. АПП.  | РЕМ. | НАРАБОТ. | НАЗВ.  ПРОДУКТА | "
                         "N п/т") +
                     "\r\n" + std::string(76, '-') + "\r\n";
  for (const DueEvent& event : events) {
    text += "   " + ReportMomentText(event.Moment) + " | " +
            PadToWidth(plant.ApparatusNames[event.Row.Apparatus], kApparatusNameWidth) + " |  " +
            RepairEventCode(event.Row.Event) + "  | " + FixedText(event.Row.RunHours, 8, 2) +
            " | " + PadToWidth(plant.ProductNames[event.Row.Product], kProductNameWidth) + " | " +
            IntegerText(event.Row.Batch, 5) + "\r\n";
  }
  return text;
}

// One CsvRecord serves the heading and all rows: End closes a record and the next Field starts an
// empty one. The view that End returns is copied into `text` before the buffer is reused.
std::string CsvList(const PlantData& plant, const std::vector<DueEvent>& events) {
  CsvRecord record;
  std::string text(record.Field("ДАТА (местное время)")
                       .Field("N апп.")
                       .Field("НАЗ. АПП.")
                       .Field("РЕМ.")
                       .Field("НАРАБОТ.")
                       .Field("N прод.")
                       .Field("НАЗВ.  ПРОДУКТА")
                       .Field("N п/т")
                       .End());
  for (const DueEvent& event : events) {
    text += record.Field(IsoMomentText(event.Moment))
                .Integer(event.Row.Apparatus)
                .Field(ScriptName(plant.ApparatusNames[event.Row.Apparatus]))
                .Field(RepairEventCode(event.Row.Event))
                .Number(event.Row.RunHours)
                .Integer(event.Row.Product)
                .Field(ScriptName(plant.ProductNames[event.Row.Product]))
                .Integer(event.Row.Batch)
                .End();
  }
  return text;
}

// The window goes into the document with the events, so a reader can tell which days an empty list
// covers.
std::string JsonList(const PlantData& plant, const std::vector<DueEvent>& events, int from,
                     int days) {
  // Made an array explicitly: a default value would be null, and a list without events would then
  // be written as null and not as [].
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const DueEvent& event : events) {
    list.push_back({{"DateTime", IsoMomentText(event.Moment)},
                    {"Apparatus", event.Row.Apparatus},
                    {"ApparatusName", ScriptName(plant.ApparatusNames[event.Row.Apparatus])},
                    {"Event", RepairEventCode(event.Row.Event)},
                    {"RunHours", event.Row.RunHours},
                    {"Product", event.Row.Product},
                    {"ProductName", ScriptName(plant.ProductNames[event.Row.Product])},
                    {"Batch", event.Row.Batch}});
  }
  // A list of pairs that each begin with a string becomes a JSON object, and ordered_json keeps
  // the members in the order written here.
  const nlohmann::ordered_json document = {
      {"From", IsoDateText(from)}, {"Days", days}, {"Events", list}};
  return document.dump(1) + "\n";
}

}  // namespace

// Checks the options first, then the file names, and only then reads the plant, so a usage error
// is reported before any file is opened. The repairs of the whole plan are calculated, the window
// is cut out of them, and the one list asked for is written.
int RunDueCommand(const Arguments& arguments) {
  const std::string format = arguments.Value("--format", "text");
  if (format != "text" && format != "utf8" && format != "csv" && format != "json")
    return UsageError("неизвестный формат \"" + format + "\" (text, utf8, csv, json)");
  const std::optional<int> days = DayCount(arguments.Value("--days", "14"));
  if (!days) {
    return UsageError("--days: нужно целое число суток от 1 до " + std::to_string(kMostDays) +
                      " (по умолчанию " + std::to_string(kDefaultDays) + ")");
  }
  // Today holds unless --from is given; its text is tried as a dotted date first and as an ISO
  // date second.
  std::optional<int> from = Today();
  if (arguments.Has("--from")) {
    const std::string text = arguments.Value("--from");
    from = ParseDottedDate(text);
    if (!from) from = ParseIsoDate(text);
    if (!from)
      return UsageError("--from: нужна дата ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, а не \"" + text + "\"");
  }
  const std::optional<FileName> plantName = NameOnCommandLine(arguments.Operands.front());
  if (!plantName) return kExitDataProblem;
  const std::optional<FileName> target = NameOnCommandLine(arguments.Value("-o", "-"));
  if (!target) return kExitDataProblem;

  PlantData plant;
  const std::optional<InputFile> plantFile = ReadPlantFile(*plantName, plant);
  // plant.Calendar is dereferenced below without a further test, so this check has to stay ahead
  // of the calculation.
  if (!plantFile || !CanDate(plantFile->Name, plant)) return kExitDataProblem;
  if (!ReportProblems(*plantFile, PlantProblems(plant, PlanChecks::RepairSchedule)))
    return kExitDataProblem;

  // PlanRepairs hands its rows to `list` as it goes; they are looked at only after it has
  // succeeded, so a failed calculation writes no partial list.
  EventList list;
  if (Failure failure = PlanRepairs(plant, list, nullptr))
    return Complain(plantFile->Name.Utf8, *failure);
  PlanDates dates(*plant.Calendar, plant.DailyFund);
  std::vector<DueEvent> due;
  for (const RepairEventRow& row : list.Events) {
    const std::optional<PlanMoment> moment = dates.At(row.ReleaseTime);
    // The first day counts and the window is open at its end: from day 100 with 3 days, days 100,
    // 101 and 102 are taken, while 103 - 100 = 3 is not below 3. An event without a calendar
    // moment is left out.
    if (moment && moment->Day >= *from && moment->Day - *from < *days)
      due.push_back({*moment, row});
  }
  // Ordered by the plan's own release time; being stable, the sort leaves events of the same time
  // in the order the calculation gave them.
  std::ranges::stable_sort(due, [](const DueEvent& a, const DueEvent& b) {
    return a.Row.ReleaseTime < b.Row.ReleaseTime;
  });

  std::string text;
  if (format == "csv") {
    text = CsvList(plant, due);
  } else if (format == "json") {
    text = JsonList(plant, due, *from, *days);
  } else {
    text = TextList(plant, due, *from, *days);
    if (format == "utf8") {
      // The utf8 form is the same table converted, with its CR LF line ends reduced to LF.
      text = Cp866ToUtf8(text);
      std::erase(text, '\r');
    }
  }
  return WriteResult(*target, text);
}
