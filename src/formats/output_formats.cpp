#include "formats/output_formats.h"

#include <algorithm>

#include "calendar/calendar_plan.h"
#include "calendar/calendar_report.h"
#include "formats/plan_tables.h"
#include "formats/utf8_blocks.h"
#include "schedule/repair_report.h"
#include "schedule/repair_schedule.h"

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
};

template <typename Report, typename Plan>
Failure ReportInto(PlantData& plant, std::string_view fileName, BlockDestination& destination,
                   Plan plan) {
  Report report(fileName, plant, &destination);
  const Failure failure = plan(plant, report, nullptr);
  const Failure closed = report.Close();
  return failure ? failure : closed;
}

}  // namespace

std::span<const OutputFormat> OutputFormats() { return kFormats; }

const OutputFormat* FindOutputFormat(std::string_view name) {
  const auto found = std::ranges::find(kFormats, name, &OutputFormat::Name);
  return found == std::end(kFormats) ? nullptr : &*found;
}

std::string OutputFormatNames(std::string_view last) {
  std::string names;
  for (const OutputFormat& format : kFormats) {
    if (!names.empty()) names += &format == &kFormats[std::size(kFormats) - 1] ? last : ", ";
    names += format.Name;
  }
  return names;
}

const PlanWriters kRepairPlanWriters = {
    [](PlantData& plant, std::string_view fileName, BlockDestination& destination) {
      return ReportInto<RepairReport>(plant, fileName, destination, PlanRepairs);
    },
    RepairTables};

const PlanWriters kCalendarPlanWriters = {
    [](PlantData& plant, std::string_view fileName, BlockDestination& destination) {
      return ReportInto<CalendarReport>(plant, fileName, destination, PlanCalendar);
    },
    [](PlantData& plant, TableSink& sink) { return CalendarTables(plant, sink); }};

Failure WritePlan(const PlanWriters& plan, const OutputFormat& format, PlantData& plant,
                  PlanOutputs& outputs, const FormatOptions& options) {
  switch (format.Kind) {
    case FormatKind::Report:
      return plan.Report(plant, outputs.FileName(""), *outputs.Destination(""));
    case FormatKind::Utf8Report: {
      Utf8Blocks utf8(*outputs.Destination(""));
      Failure failure = plan.Report(plant, outputs.FileName(""), utf8);
      utf8.Finish();
      return failure;
    }
    case FormatKind::Tables: {
      const std::unique_ptr<TableSink> sink = format.MakeSink(outputs, options);
      return plan.Tables(plant, *sink);
    }
  }
  return std::nullopt;
}
