#include <string>

#include "cli/commands.h"
#include "formats/output_formats.h"

namespace {

// "text, utf8, csv или json": the names of the format table.
std::string_view FormatNames() {
  static const std::string names = OutputFormatNames(nullptr, " или ") + " (ниже)";
  return names;
}

constexpr OptionDefinition kReportOutput = {"-o", "ОТЧЁТ",
                                            "файл отчёта, - для стандартного вывода"};
const OptionDefinition kFormat = {"--format", "ВИД", FormatNames()};
constexpr OptionDefinition kDecimalComma = {"--decimal-comma", "",
                                            "csv: поля через «;», десятичная запятая"};
constexpr OptionDefinition kDates = {"--dates", "",
                                     "столбец дат по календарю установки в отчёте (text, utf8)"};
constexpr OptionDefinition kUpdateHours = {"--update-hours", "",
                                           "записать новую наработку аппаратов в ФАЙЛ.dat"};
constexpr OptionDefinition kPlantOutput = {"-o", "ФАЙЛ",
                                           "файл результата, - для стандартного вывода"};
constexpr OptionDefinition kToJson = {"--to-json", "", "файл данных в документ JSON"};
constexpr OptionDefinition kToDat = {"--to-dat", "", "документ JSON в файл данных (нужен -o)"};

constexpr OptionDefinition kChartOutput = {"-o", "ФАЙЛ.svg",
                                           "файл диаграммы, - для стандартного вывода"};
constexpr OptionDefinition kDaysPerPage = {"--days-per-page", "N",
                                           "листы по N рабочих суток: ФАЙЛ-1.svg, ФАЙЛ-2.svg ..."};

constexpr OptionDefinition kDueOutput = {"-o", "ФАЙЛ",
                                         "файл списка, по умолчанию стандартный вывод"};
constexpr OptionDefinition kDueFrom = {"--from", "ДАТА",
                                       "с даты ДД.ММ.ГГГГ (по умолчанию сегодня)"};
constexpr OptionDefinition kDueDays = {"--days", "N", "на N суток (по умолчанию 14)"};
constexpr OptionDefinition kDueFormat = {"--format", "ВИД",
                                         "text (по умолчанию), utf8, csv или json"};

const OptionDefinition kScheduleOptions[] = {kReportOutput, kFormat, kDecimalComma, kDates,
                                             kUpdateHours};
const OptionDefinition kCalendarOptions[] = {kReportOutput, kFormat, kDecimalComma, kDates};
constexpr OptionDefinition kPlantOptions[] = {kPlantOutput, kToJson, kToDat};
constexpr OptionDefinition kChartOptions[] = {kChartOutput, kDaysPerPage};
constexpr OptionDefinition kDueOptions[] = {kDueOutput, kDueFrom, kDueDays, kDueFormat};

const CommandDefinition kCommands[] = {
    {"schedule", "ФАЙЛ.dat [-o ОТЧЁТ] [--format ВИД] [--decimal-comma] [--dates] [--update-hours]",
     "график ППР, по умолчанию в ФАЙЛ.rez", kScheduleOptions, RunScheduleCommand},
    {"calendar", "ФАЙЛ.dat [-o ОТЧЁТ] [--format ВИД] [--decimal-comma] [--dates]",
     "календарный план, по умолчанию в ФАЙЛ.re", kCalendarOptions, RunCalendarCommand},
    {"check",
     "ФАЙЛ.dat",
     "все ошибки файла данных, на которых остановились бы расчёты",
     {},
     RunCheckCommand},
    {"plant", "ФАЙЛ.dat --to-json [-o ФАЙЛ] | ФАЙЛ.json --to-dat -o ФАЙЛ.dat",
     "данные установки в JSON (по умолчанию в ФАЙЛ.json) и обратно", kPlantOptions,
     RunPlantCommand},
    {"show",
     "ФАЙЛ",
     "файл программы (отчёт, файл данных, помощь) в UTF-8 в стандартный вывод",
     {},
     RunShowCommand},
    {"chart", "ФАЙЛ.dat [-o ФАЙЛ.svg] [--days-per-page N]",
     "диаграмма загрузки и ремонтов в SVG, по умолчанию в ФАЙЛ.svg", kChartOptions,
     RunChartCommand},
    {"due", "ФАЙЛ.dat [--from ДАТА] [--days N] [--format ВИД] [-o ФАЙЛ]",
     "ремонты ближайших суток по календарю установки, по времени", kDueOptions, RunDueCommand},
};

}  // namespace

std::span<const CommandDefinition> Commands() { return kCommands; }
