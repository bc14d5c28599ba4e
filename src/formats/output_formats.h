// The output formats of a plan, one entry of the table each: its name, the
// extension its file gets by default, its line in the help, and how the plan
// is written in it. The help and the usage messages are made from the table;
// a new table format is a sink (table_sinks.h) and one entry.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "failure/failure.h"
#include "formats/plan_outputs.h"
#include "formats/table_sink.h"
#include "formats/table_sinks.h"
#include "plant/plant_data.h"

enum class FormatKind {
  Report,        // the report's own code page 866 bytes, as the screen writes it
  Utf8Report,    // the same text in UTF-8 with LF line ends
  Tables,        // the plan's tables, through the format's sink
  RepairEvents,  // the repair schedule's events as a calendar file (schedule only)
};

struct OutputFormat {
  std::string_view Name;       // for --format
  std::string_view Extension;  // appended to the report's name by default ("" for none)
  std::string_view Help;       // UTF-8, what it holds, one line of the help
  FormatKind Kind;
  // Tables: the sink; nullptr for the reports.
  std::unique_ptr<TableSink> (*MakeSink)(PlanOutputs& outputs, const FormatOptions& options);
  bool TakesDecimalComma;  // FormatOptions::DecimalComma
};

std::span<const OutputFormat> OutputFormats();
const OutputFormat* FindOutputFormat(std::string_view name);

// How a plan is written in each kind of format.
struct PlanWriters {
  // The text report into `destination`, its write failures named `fileName`.
  Failure (*Report)(PlantData& plant, std::string_view fileName, BlockDestination& destination);
  Failure (*Tables)(PlantData& plant, TableSink& sink);
  // The repair events as a calendar file into `destination`, its write
  // failures named `fileName`; `plantName` (the data file's base name)
  // names them. Nullptr for a plan without.
  Failure (*RepairEvents)(PlantData& plant, std::string_view fileName,
                          BlockDestination& destination, std::string_view plantName);
};

// Whether the plan can be written in the format.
bool Writes(const PlanWriters& plan, const OutputFormat& format);
// "text, utf8, csv, json" and the like: the formats a plan can be written
// in (every format without one), in the table's order; `last` between the
// last two.
std::string OutputFormatNames(const PlanWriters* plan, std::string_view last = ", ");

// Writes the plan in `format`, which it must take, into `outputs`: the
// plan's failure, else that of the writing.
Failure WritePlan(const PlanWriters& plan, const OutputFormat& format, PlantData& plant,
                  PlanOutputs& outputs, const FormatOptions& options, std::string_view plantName);

// Runs `plan` into `rows` and closes them: the plan's failure, else the
// closing's.
template <typename Rows, typename Plan>
Failure PlanAndClose(PlantData& plant, Rows& rows, Plan plan) {
  const Failure failure = plan(plant, rows, nullptr);
  const Failure closed = rows.Close();
  return failure ? failure : closed;
}
