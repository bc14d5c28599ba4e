// The plant data that the data file cannot hold (the calendar, the
// durations of the repairs) as a JSON document, the companion document, and
// back:
//
//   {"Calendar": {"StartDate": "2027-01-11", "DayStart": "08:00",
//                 "WorkingDays": ["Mon", "Tue", "Wed", "Thu", "Fri"],
//                 "Holidays": ["2027-02-23", "2027-05-01/2027-05-03"],
//                 "ExtraWorkingDays": [], "DatedReports": false},
//    "RepairDurations": [{"Apparatus": 1, "Service": 2, "CurrentRepair": 8,
//                         "CapitalRepair": 24}]}
//
// An apparatus that RepairDurations leaves out (or a duration left out) has
// events that take no time; its entries name apparatus by their numbers.
// Every member may be left out: no Calendar, no dates; in a calendar only
// StartDate is needed (DayStart "00:00", all seven days, no holidays and no
// extra working days, DatedReports false). Dates are ISO 8601, a range of
// holidays is "first/last" with both included.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "plant/plant_data.h"

// Why a document gives no companion data: the line of the document (0 where
// it is not known), the member ("Calendar.Holidays[2]", tables counted from
// 1; empty for the document itself) and what is wrong with it (code page 866).
struct CompanionProblem {
  int Line = 0;
  std::string Field;
  std::string What;
  bool operator==(const CompanionProblem&) const = default;
};

// The document of the plant's companion data; an empty object when it has none.
nlohmann::ordered_json CompanionJson(const PlantData& plant);
// The document as text, as the companion file holds it.
std::string CompanionText(const PlantData& plant);
// Whether the plant has anything for the companion document.
bool HasCompanionData(const PlantData& plant);
// Whether `name` is a member of the companion document.
bool IsCompanionMember(std::string_view name);

// Sets the plant's companion data from the document; on a problem leaves it
// as it was.
std::optional<CompanionProblem> ReadCompanionJson(const nlohmann::ordered_json& document,
                                                  PlantData& plant);
// The same from the text of a companion file, with the line of a problem.
std::optional<CompanionProblem> ReadCompanionText(std::string_view text, PlantData& plant);
