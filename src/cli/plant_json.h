// The plant data as a JSON document and back: every member of the plant
// data under its name (ApparatusCount, ProductCount, DailyFund,
// ProductNames, ApparatusNames, Products, Apparatus, each record's fields
// under theirs), the tables as long as the counts say, names in UTF-8
// without their trailing blanks, and after them the members of the
// companion document (companion/companion_json.h) that the plant has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plant/plant_data.h"

std::string PlantJsonText(const PlantData& plant);

// Why a document does not give a plant: the line of the value refused (or
// where the parse stopped) and the message (UTF-8), which names the field
// (tables counted from 1, as the program counts products and apparatus).
struct PlantJsonRefusal {
  int Line = 0;
  std::string Message;
};

// Fills `plant` from the document with the values as the data file holds
// them (names at their full width), so that the data file written from it
// reads back as the same plant; refused is any value the data file would
// not give back as written, a member named twice, and no JSON.
std::optional<PlantJsonRefusal> ReadPlantJson(std::string_view text, PlantData& plant);
