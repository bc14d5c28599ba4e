#include "cli/commands.h"

namespace {

constexpr OptionSpec kReportOutput = {"-o", "REPORT",
                                      "where the report goes, - for standard output"};
constexpr OptionSpec kFormat = {"--format", "FORMAT",
                                "text (the report's own bytes, the default), utf8, csv or json"};
constexpr OptionSpec kUpdateHours = {"--update-hours", "",
                                     "write the advanced running hours back into PLANT.dat"};
constexpr OptionSpec kPlantOutput = {"-o", "FILE", "where the result goes, - for standard output"};
constexpr OptionSpec kToJson = {"--to-json", "", "the data file as a JSON document"};
constexpr OptionSpec kToDat = {"--to-dat", "", "a JSON document as a data file (-o required)"};

constexpr OptionSpec kChartOutput = {"-o", "PLAN.svg",
                                     "where the chart goes, - for standard output"};
constexpr OptionSpec kDaysPerPage = {"--days-per-page", "N",
                                     "pages of N working days each, PLAN-1.svg, PLAN-2.svg ..."};

constexpr OptionSpec kScheduleOptions[] = {kReportOutput, kFormat, kUpdateHours};
constexpr OptionSpec kCalendarOptions[] = {kReportOutput, kFormat};
constexpr OptionSpec kPlantOptions[] = {kPlantOutput, kToJson, kToDat};
constexpr OptionSpec kChartOptions[] = {kChartOutput, kDaysPerPage};

constexpr CommandSpec kCommands[] = {
    {"schedule", "PLANT.dat [-o REPORT] [--format FORMAT] [--update-hours]",
     "the repair schedule, by default into PLANT.rez", kScheduleOptions, RunScheduleCommand},
    {"calendar", "PLANT.dat [-o REPORT] [--format FORMAT]",
     "the calendar plan, by default into PLANT.re", kCalendarOptions, RunCalendarCommand},
    {"check",
     "PLANT.dat",
     "every problem of the data file that the calculations would refuse",
     {},
     RunCheckCommand},
    {"plant", "PLANT.dat --to-json [-o FILE] | FILE.json --to-dat -o PLANT.dat",
     "the plant data as JSON (by default into PLANT.json) and back", kPlantOptions,
     RunPlantCommand},
    {"show",
     "FILE",
     "a report, data file or help of the program in UTF-8 on standard output",
     {},
     RunShowCommand},
    {"chart", "PLANT.dat [-o PLAN.svg] [--days-per-page N]",
     "the load and repair chart as SVG, by default into PLANT.svg", kChartOptions, RunChartCommand},
};

}  // namespace

std::span<const CommandSpec> Commands() { return kCommands; }
