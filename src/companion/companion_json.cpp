/*
 * Turns the companion data of a plant into a JSON document and back. The readers check one member
 * each and throw a Refusal with the member's path, which the public functions catch and return as
 * a problem. When the source is text, CountingIterator counts lines while the parser runs and
 * PathLines notes a line for each path, so that a refusal can be placed in the text. This works
 * because the readers and PathLines spell paths alike; a change to one spelling needs the same
 * change in the other.
 */
#include "companion/companion_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

#include "dates/civil_date.h"
#include "text/cp866.h"

namespace {

using Json = nlohmann::ordered_json;

// A name's position is its index in WorkingWeekdays for both writing and reading, so the order
// must not change.
constexpr std::array<const char*, 7> kWeekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 6> kCalendarMembers = {
    "StartDate", "DayStart", "WorkingDays", "Holidays", "ExtraWorkingDays", "DatedReports"};
constexpr std::array<const char*, 2> kDocumentMembers = {"Calendar", "RepairDurations"};
constexpr std::array<const char*, 4> kDurationMembers = {"Apparatus", "Service", "CurrentRepair",
                                                         "CapitalRepair"};

// Takes minutes of the day from 0 to 1439, as each place holds one digit. 485 gives "08:05": 485 /
// 60 is 8 hours, and 485 % 60 leaves 5. The last digit needs no hours taken out, because 60 is a
// multiple of 10.
std::string MinuteText(int minute) {
  std::string text = "00:00";
  text[0] = static_cast<char>('0' + minute / 600);
  text[1] = static_cast<char>('0' + minute / 60 % 10);
  text[3] = static_cast<char>('0' + minute % 60 / 10);
  text[4] = static_cast<char>('0' + minute % 10);
  return text;
}

// One day is written as a single date and a longer range as two with a slash between; Range reads
// both forms.
std::string RangeText(const DateRange& range) {
  return range.First == range.Last ? IsoDateText(range.First)
                                   : IsoDateText(range.First) + "/" + IsoDateText(range.Last);
}

Json CalendarJson(const PlantCalendar& calendar) {
  Json weekdays = Json::array();
  for (std::size_t day = 0; day < kWeekdays.size(); ++day) {
    if (calendar.WorkingWeekdays[day]) weekdays.push_back(kWeekdays[day]);
  }
  Json holidays = Json::array();
  for (const DateRange& range : calendar.Holidays) holidays.push_back(RangeText(range));
  Json extraDays = Json::array();
  for (int day : calendar.ExtraWorkingDays) extraDays.push_back(IsoDateText(day));
  return {{"StartDate", IsoDateText(calendar.StartDate)},
          {"DayStart", MinuteText(calendar.DayStartMinute)},
          {"WorkingDays", weekdays},
          {"Holidays", holidays},
          {"ExtraWorkingDays", extraDays},
          {"DatedReports", calendar.DatedReports}};
}

// What is wrong with one member: thrown by the readers below.
struct Refusal {
  std::string Field;
  std::string What;  // UTF-8
};

// Slots count from 0 in the code and from 1 in a path: slot 0 of "Holidays" is "Holidays[1]".
std::string Indexed(const std::string& table, std::size_t slot) {
  return table + "[" + std::to_string(slot + 1) + "]";
}

// Refusing unknown keys makes a misspelt member show up instead of passing for an absent one. At
// the top of the document the path is empty and the key stands without a dot. The object test
// comes first because callers go on to look up members by name.
template <typename Names>
void OnlyMembers(const Json& object, const Names& names, const std::string& path) {
  if (!object.is_object()) throw Refusal{path, "нужен объект"};
  for (const auto& [key, value] : object.items()) {
    if (std::ranges::find(names, key) == names.end())
      throw Refusal{path.empty() ? key : std::string(path).append(".").append(key),
                    "такого поля нет"};
  }
}

const Json& Array(const Json& value, const std::string& field) {
  if (!value.is_array()) throw Refusal{field, "нужен список"};
  return value;
}

int Date(const Json& value, const std::string& field) {
  const std::optional<int> day =
      value.is_string() ? ParseIsoDate(value.get<std::string>()) : std::nullopt;
  if (!day) throw Refusal{field, "нужна дата ГГГГ-ММ-ДД"};
  return *day;
}

// A value that is no string becomes an empty text and fails the size test, which also has to come
// before the digits are looked at by index. "08:05" gives 8 * 60 + 5 = 485, the reverse of
// MinuteText.
int Minute(const Json& value, const std::string& field) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
  if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4))
    throw Refusal{field, "нужно время ЧЧ:ММ"};
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  if (hours > 23 || minutes > 59) throw Refusal{field, "нужно время от 00:00 до 23:59"};
  return hours * 60 + minutes;
}

DateRange Range(const Json& value, const std::string& field) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  const std::size_t slash = text.find('/');
  // Without a slash the one date is both ends. A value that is no string also comes this way, and
  // Date refuses it.
  if (slash == std::string::npos) return {Date(value, field), Date(value, field)};
  const DateRange range{Date(text.substr(0, slash), field), Date(text.substr(slash + 1), field)};
  // Equal ends pass, so "2024-05-01/2024-05-01" is a range of one day.
  if (range.Last < range.First) throw Refusal{field, "конец раньше начала"};
  return range;
}

PlantCalendar ReadCalendar(const Json& object) {
  const std::string path = "Calendar";
  OnlyMembers(object, kCalendarMembers, path);
  PlantCalendar calendar;
  // StartDate is the one member a calendar must have; the others keep the initial values of
  // PlantCalendar when absent. Looking up a missing key in a const Json is undefined, hence the
  // contains test before each lookup.
  if (!object.contains("StartDate")) throw Refusal{path, "нет даты начала StartDate"};
  calendar.StartDate = Date(object["StartDate"], path + ".StartDate");
  if (object.contains("DayStart"))
    calendar.DayStartMinute = Minute(object["DayStart"], path + ".DayStart");
  if (object.contains("WorkingDays")) {
    const std::string field = path + ".WorkingDays";
    // A given list replaces the initial week instead of adding to it. A day named twice just sets
    // its flag again.
    calendar.WorkingWeekdays = {};
    const Json& days = Array(object["WorkingDays"], field);
    for (std::size_t slot = 0; slot < days.size(); ++slot) {
      const auto found = std::ranges::find_if(kWeekdays, [&](const char* name) {
        return days[slot].is_string() && days[slot] == name;
      });
      if (found == kWeekdays.end())
        throw Refusal{Indexed(field, slot), "нужен день недели: Mon Tue Wed Thu Fri Sat Sun"};
      calendar.WorkingWeekdays[static_cast<std::size_t>(found - kWeekdays.begin())] = true;
    }
    // An empty list is refused here too, since it leaves every flag false.
    if (std::ranges::none_of(calendar.WorkingWeekdays, [](bool working) { return working; }))
      throw Refusal{field, "нужен хотя бы один рабочий день недели"};
  }
  if (object.contains("Holidays")) {
    const std::string field = path + ".Holidays";
    const Json& ranges = Array(object["Holidays"], field);
    for (std::size_t slot = 0; slot < ranges.size(); ++slot)
      calendar.Holidays.push_back(Range(ranges[slot], Indexed(field, slot)));
  }
  if (object.contains("ExtraWorkingDays")) {
    const std::string field = path + ".ExtraWorkingDays";
    const Json& days = Array(object["ExtraWorkingDays"], field);
    for (std::size_t slot = 0; slot < days.size(); ++slot)
      calendar.ExtraWorkingDays.push_back(Date(days[slot], Indexed(field, slot)));
  }
  if (object.contains("DatedReports")) {
    if (!object["DatedReports"].is_boolean())
      throw Refusal{path + ".DatedReports", "нужно true или false"};
    calendar.DatedReports = object["DatedReports"].get<bool>();
  }
  return calendar;
}

// The lines of a text being parsed: the iterator counts the line ends it
// passes and notes the line of the last character that is no blank, which is
// where the value just parsed ends (a number is known to end one character
// later).
struct LineCount {
  int Line = 1;
  int TokenLine = 1;
};

// Copies share one LineCount through the pointer, so the count holds though the parser takes its
// iterators by value. The text may be walked only once: a second walk would count the same line
// ends again.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, LineCount* count) : at_(at), count_(count) {}
  const char& operator*() const { return *at_; }
  CountingIterator& operator++() {
    // A number ends when the parser has read the character after it. If that is a line end, Line
    // moves on but TokenLine stays at the number's line, which is why values are noted with
    // TokenLine.
    if (*at_ == '\n') {
      ++count_->Line;
    } else if (*at_ != ' ' && *at_ != '\t' && *at_ != '\r') {
      count_->TokenLine = count_->Line;
    }
    ++at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  LineCount* count_;
};

// The member paths of a document as it is parsed ("Calendar.Holidays[2]")
// with the line where each value ends.
class PathLines {
 public:
  explicit PathLines(const LineCount& count) : count_(count) {}

  // Called by the parser for each key, value and bracket. Returning true keeps the parsed element
  // in the document; false would drop it.
  bool Event(nlohmann::ordered_json::parse_event_t event, const Json& parsed) {
    using Event = nlohmann::ordered_json::parse_event_t;
    switch (event) {
      case Event::key:
        // The key arrives before its value, so the innermost frame already names the member when
        // the value's line is noted.
        frames_.back().Key = parsed.get<std::string>();
        return true;
      case Event::object_start:
      case Event::array_start:
        // Noted before the new frame is pushed, so the path is that of the object or array itself,
        // and the line is that of its opening bracket.
        lines_[Path()] = count_.TokenLine;
        frames_.push_back({event == Event::array_start, 0, {}});
        return true;
      case Event::object_end:
      case Event::array_end:
        // The closed frame has to go first, so that NextSlot advances the array around it. After
        // the first object of "RepairDurations" closes, that array's slot goes from 0 to 1 and the
        // next path is "RepairDurations[2]".
        frames_.pop_back();
        NextSlot();
        return true;
      case Event::value:
        lines_[Path()] = count_.TokenLine;
        NextSlot();
        return true;
    }
    return true;
  }

  // The line of the member, else of the nearest member that holds it.
  int LineOf(std::string field) const {
    // A required member that is absent has no line of its own. "RepairDurations[2].Apparatus" is
    // then cut to "RepairDurations[2]", and the line where that object opens is given.
    for (;;) {
      const auto found = lines_.find(field);
      if (found != lines_.end()) return found->second;
      const std::size_t cut = field.find_last_of(".[");
      // With nothing left to cut, the answer is the line of the whole document, noted under the
      // empty path.
      if (cut == std::string::npos) return lines_.contains("") ? lines_.at("") : 0;
      field.resize(cut);
    }
  }

 private:
  struct Frame {
    bool InArray = false;
    std::size_t Slot = 0;
    std::string Key;
  };

  // Joins the frames from the outermost in: an object adds its current key, an array its slot.
  // Keys "Calendar" and "Holidays" with an array at slot 1 give "Calendar.Holidays[2]".
  std::string Path() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.InArray) {
        path = Indexed(path, frame.Slot);
      } else {
        path += (path.empty() ? "" : ".") + frame.Key;
      }
    }
    return path;
  }
  // Only an array moves on by itself; in an object the next key event names the next member. After
  // the outermost value no frame is left, hence the test for empty.
  void NextSlot() {
    if (!frames_.empty() && frames_.back().InArray) ++frames_.back().Slot;
  }

  // A reference, because the count keeps moving during the parse; it must be the one the iterators
  // advance and must outlive this object.
  const LineCount& count_;
  std::vector<Frame> frames_;
  std::map<std::string, int> lines_;
};

CompanionProblem ProblemOf(const Refusal& refusal, int line) {
  return {line, refusal.Field, Cp866(refusal.What)};
}

}  // namespace

bool HasCompanionData(const PlantData& plant) {
  if (plant.Calendar) return true;
  for (int apparatus = 1; apparatus <= kApparatusRecords; ++apparatus) {
    if (plant.Durations[apparatus].Any()) return true;
  }
  return false;
}

bool IsCompanionMember(std::string_view name) {
  return std::ranges::find(kDocumentMembers, name) != kDocumentMembers.end();
}

Json CompanionJson(const PlantData& plant) {
  // Begun as an object and not as null, so that a plant without data gives "{}", which
  // ReadDocument accepts.
  Json document = Json::object();
  if (plant.Calendar) document["Calendar"] = CalendarJson(*plant.Calendar);
  Json durations = Json::array();
  for (int apparatus = 1; apparatus <= kMaxApparatus; ++apparatus) {
    const RepairDurations& of = plant.Durations[apparatus];
    if (!of.Any()) continue;
    durations.push_back({{"Apparatus", apparatus},
                         {"Service", of.Service},
                         {"CurrentRepair", of.CurrentRepair},
                         {"CapitalRepair", of.CapitalRepair}});
  }
  if (!durations.empty()) document["RepairDurations"] = std::move(durations);
  return document;
}

std::string CompanionText(const PlantData& plant) { return CompanionJson(plant).dump(2) + "\n"; }

namespace {

Real Duration(const Json& object, const char* name, const std::string& path) {
  // An absent duration counts as 0, so an entry with Apparatus 7 and Service 12 reads as 12, 0 and
  // 0 hours.
  if (!object.contains(name)) return 0;
  const Json& value = object[name];
  if (!value.is_number() || !std::isfinite(value.get<Real>()))
    throw Refusal{path + "." + name, "нужно число часов"};
  if (value.get<Real>() < 0) throw Refusal{path + "." + name, "нужно число часов не меньше 0"};
  return value.get<Real>();
}

OneBasedArray<RepairDurations, kApparatusRecords> ReadDurations(const Json& list) {
  const std::string field = "RepairDurations";
  OneBasedArray<RepairDurations, kApparatusRecords> durations{};
  // Marks the apparatus already listed, so that a second entry is refused instead of replacing the
  // first. The extra element lets the number, counted from 1, serve as the index.
  std::array<bool, kMaxApparatus + 1> given{};
  for (std::size_t slot = 0; slot < Array(list, field).size(); ++slot) {
    const std::string path = Indexed(field, slot);
    const Json& object = list[slot];
    OnlyMembers(object, kDurationMembers, path);
    // The range is tested in 64 bits before the number is narrowed to int; narrowed first,
    // 4294967297 could pass for 1.
    if (!object.contains("Apparatus") || !object["Apparatus"].is_number_integer() ||
        object["Apparatus"].get<std::int64_t>() < 1 ||
        object["Apparatus"].get<std::int64_t>() > kMaxApparatus)
      throw Refusal{path + ".Apparatus", "нужен номер аппарата от 1 до 53"};
    const int apparatus = static_cast<int>(object["Apparatus"].get<std::int64_t>());
    if (given[static_cast<std::size_t>(apparatus)])
      throw Refusal{path + ".Apparatus", "аппарат уже указан"};
    given[static_cast<std::size_t>(apparatus)] = true;
    durations[apparatus] = {Duration(object, "Service", path),
                            Duration(object, "CurrentRepair", path),
                            Duration(object, "CapitalRepair", path)};
  }
  return durations;
}

void ReadDocument(const Json& document, PlantData& plant) {
  OnlyMembers(document, kDocumentMembers, "");
  // Both parts are read into locals before the plant is touched, so a Refusal from either leaves
  // it as it was.
  std::optional<PlantCalendar> calendar;
  if (document.contains("Calendar")) calendar = ReadCalendar(document["Calendar"]);
  OneBasedArray<RepairDurations, kApparatusRecords> durations{};
  if (document.contains("RepairDurations")) durations = ReadDurations(document["RepairDurations"]);
  // A member the document lacks is cleared in the plant too, not kept from before.
  plant.Calendar = std::move(calendar);
  plant.Durations = durations;
}

}  // namespace

std::optional<CompanionProblem> ReadCompanionJson(const Json& document, PlantData& plant) {
  try {
    ReadDocument(document, plant);
  } catch (const Refusal& refusal) {
    return ProblemOf(refusal, 0);
  }
  return std::nullopt;
}

std::optional<CompanionProblem> ReadCompanionText(std::string_view text, PlantData& plant) {
  LineCount count;
  PathLines paths(count);
  Json document;
  try {
    document = Json::parse(
        CountingIterator(text.data(), &count), CountingIterator(text.data() + text.size(), &count),
        [&](int, Json::parse_event_t event, Json& parsed) { return paths.Event(event, parsed); });
  } catch (const Json::parse_error&) {
    // A text that does not parse gives no member to name, so the field stays empty and the line is
    // the one the parser had reached.
    return CompanionProblem{count.Line, "", Cp866("ошибка разбора JSON")};
  } catch (const Json::out_of_range&) {  // a number beyond the range of a double
    return CompanionProblem{count.Line, "", Cp866("ошибка разбора JSON: число вне пределов")};
  }
  try {
    ReadDocument(document, plant);
  } catch (const Refusal& refusal) {
    // The parse is over by now, and the line is found through the paths noted during it.
    return ProblemOf(refusal, paths.LineOf(refusal.Field));
  }
  return std::nullopt;
}
