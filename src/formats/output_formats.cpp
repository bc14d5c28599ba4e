/*
 * Keeps the fixed table of formats and routes a plan to the writer that a chosen entry calls for.
 * An entry is found by its name, tested with Writes and then given to WritePlan, which switches on
 * its Kind alone, so formats of one kind share a path. The text report goes to the destination
 * directly or through a UTF-8 converter, and tables go through the sink the entry makes.
 */
#include "formats/output_formats.h"

#include <algorithm>
#include <vector>

#include "formats/utf8_blocks.h"

namespace {

constexpr OutputFormat kFormats[] = {
    {"text", "", "байты отчёта (кодовая страница 866), как их пишет экран", FormatKind::Report,
     nullptr, false},
    {"utf8", ".txt", "тот же отчёт в UTF-8, строки через LF", FormatKind::Utf8Report, nullptr,
     false},
    {"csv", ".csv", "CSV (RFC 4180); наработка после плана в ФАЙЛ.hours.csv", FormatKind::Tables,
     MakeCsvSink, true},
    {"json", ".json", "документ JSON: имена, строки плана, наработка после плана",
     FormatKind::Tables, MakeJsonSink, false},
    {"xlsx", ".xlsx", "электронная таблица: лист на таблицу, числа и даты", FormatKind::Tables,
     MakeXlsxSink, false},
    {"ics", ".ics", "iCalendar (RFC 5545): событие на ремонт (schedule, по календарю)",
     FormatKind::RepairEvents, nullptr, false},
};

}  // namespace

std::span<const OutputFormat> OutputFormats() { return kFormats; }

// The match is exact, case included. The result points into the static table, so it stays valid
// and is not to be freed.
const OutputFormat* FindOutputFormat(std::string_view name) {
  const auto found = std::ranges::find(kFormats, name, &OutputFormat::Name);
  return found == std::end(kFormats) ? nullptr : &*found;
}

bool Writes(const PlanWriters& plan, const OutputFormat& format) {
  switch (format.Kind) {
    case FormatKind::Report:
    case FormatKind::Utf8Report:
    case FormatKind::Tables:
      return true;
    case FormatKind::RepairEvents:
      return plan.RepairEvents != nullptr;
  }
  return false;
}

std::string OutputFormatNames(const PlanWriters* plan, std::string_view last) {
  std::vector<std::string_view> names;
  for (const OutputFormat& format : kFormats) {
    if (plan == nullptr || Writes(*plan, format)) names.push_back(format.Name);
  }
  // `last` goes before the final name only: three names with " or " give "text, utf8 or csv",
  // while a single name gets no separator.
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k != 0) text += k + 1 == names.size() ? last : ", ";
    text += names[k];
  }
  return text;
}

Failure WritePlan(const PlanWriters& plan, const OutputFormat& format, PlantData& plant,
                  PlanOutputs& outputs, const FormatOptions& options, std::string_view plantName) {
  switch (format.Kind) {
    case FormatKind::Report:
      return plan.Report(plant, outputs.FileName(""), *outputs.Destination(""));
    case FormatKind::Utf8Report: {
      Utf8Blocks utf8(*outputs.Destination(""));
      Failure failure = plan.Report(plant, outputs.FileName(""), utf8);
      // Runs after a failed report too, so that the text passed on so far still ends its last
      // line.
      utf8.Finish();
      return failure;
    }
    case FormatKind::Tables: {
      const std::unique_ptr<TableSink> sink = format.MakeSink(outputs, options);
      return plan.Tables(plant, *sink);
    }
    case FormatKind::RepairEvents:
      return plan.RepairEvents(plant, outputs.FileName(""), *outputs.Destination(""), plantName);
  }
  return std::nullopt;
}
