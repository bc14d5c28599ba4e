// The plant data as a JSON document and back: every member of the plant
// data under its name (ApparatusCount, ProductCount, DailyFund,
// ProductNames, ApparatusNames, Products, Apparatus, each record's fields
// under theirs), the tables as long as the counts say, names in UTF-8
// without their trailing blanks, and after them the members of the
// companion document (companion/companion_json.h) that the plant has.
// Reading refuses what the data file and its companion file cannot hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plant/plant_data.h"

std::string PlantJsonText(const PlantData& plant);

// Why a document does not give a plant: the message (UTF-8) names the field
// (tables counted from 1, as the program counts products and apparatus), or
// for a document that is no JSON, the line where the parse stopped.
struct PlantJsonRefusal {
  int Line = 0;
  std::string Message;
};

// Fills `plant` from the document.
std::optional<PlantJsonRefusal> ReadPlantJson(std::string_view text, PlantData& plant);
