/*
 * Holds the command line as static tables: each command with its texts, its options and the
 * function that runs it, then the program's own options and the exit statuses. ParseArguments()
 * looks options up by name in the running command's array, and the help prints the rows in their
 * order here. An empty value name makes an option a flag. The functions at the end give out spans
 * over these arrays, which last as long as the program.
 */
#include <string>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "formats/output_formats.h"

namespace {

// "text, utf8, csv или json": the names of the format table.
std::string_view RussianFormatNames() {
  // HelpText holds only views, so the joined text needs an owner that outlives them. A static
  // local is built at the first call, which makes it ready when kFormat is initialised. The added
  // "(ниже)" points to the list of formats further down in the help.
  static const std::string names = OutputFormatNames(nullptr, " или ") + " (ниже)";
  return names;
}
std::string_view EnglishFormatNames() {
  // Static for the same reason; it carries no "below", since the list that the Russian text points
  // to belongs to the help.
  static const std::string names = OutputFormatNames(nullptr, " or ");
  return names;
}

// Shared by schedule and calendar, whose defaults differ (FILE.rez and FILE.re), so the default is
// named in the summaries of the commands and not here.
constexpr OptionDefinition kReportOutput = {
    "-o",
    {"ОТЧЁТ", "REPORT"},
    {"файл отчёта, - для стандартного вывода", "the report's file, - for standard output"}};
// Not constexpr, as its texts are joined at run time. The arrays that copy it must stay below it:
// objects of one source file are initialised in the order of their definitions, and an earlier
// copy would get empty texts.
const OptionDefinition kFormat = {
    "--format", {"ВИД", "FORM"}, {RussianFormatNames(), EnglishFormatNames()}};
// The empty braces leave the value name empty, so the parse takes no following word for it and
// refuses "--decimal-comma=1".
constexpr OptionDefinition kDecimalComma = {
    "--decimal-comma",
    {},
    {"csv: поля через «;», десятичная запятая", "csv: fields split by \";\", a decimal comma"}};
constexpr OptionDefinition kDates = {
    "--dates",
    {},
    {"столбец дат по календарю установки в отчёте (text, utf8)",
     "a column of dates by the plant's calendar in the report (text, "
     "utf8)"}};
constexpr OptionDefinition kUpdateHours = {
    "--update-hours",
    {},
    {"записать новую наработку аппаратов в ФАЙЛ.dat, если его не изменила другая программа",
     "save the apparatus' new running hours into FILE.dat, unless another program changed it"}};
constexpr OptionDefinition kPlantOutput = {
    "-o",
    {"ФАЙЛ", "FILE"},
    {"файл результата, - для стандартного вывода", "the result's file, - for standard output"}};
// The table cannot say that this and --to-dat are alternatives, or that --to-dat needs -o;
// ParseArguments() accepts them in any mix, each once.
constexpr OptionDefinition kToJson = {
    "--to-json", {}, {"файл данных в документ JSON", "the data file into a JSON document"}};
constexpr OptionDefinition kToDat = {
    "--to-dat",
    {},
    {"документ JSON в файл данных (нужен -o)", "a JSON document into a data file (needs -o)"}};

// "-o" has several rows because its texts differ between commands. They do not clash, as the parse
// searches only the array of the command being run.
constexpr OptionDefinition kChartOutput = {
    "-o",
    {"ФАЙЛ.svg", "FILE.svg"},
    {"файл диаграммы, - для стандартного вывода", "the chart's file, - for standard output"}};
// A value stays text as far as the table and the parse go; DaysPerPage() of the chart command
// tests that it is a whole number above 0.
constexpr OptionDefinition kDaysPerPage = {"--days-per-page",
                                           {"N", "N"},
                                           {"листы по N рабочих суток: ФАЙЛ-1.svg, ФАЙЛ-2.svg ...",
                                            "pages of N working days: FILE-1.svg, FILE-2.svg ..."}};

constexpr OptionDefinition kDueOutput = {
    "-o",
    {"ФАЙЛ", "FILE"},
    {"файл списка, по умолчанию стандартный вывод", "the list's file, by default standard output"}};
// The defaults named in this text and the next two are only words: no row sets a value, so a
// default changed in the command must be changed here as well.
constexpr OptionDefinition kDueFrom = {
    "--from",
    {"ДАТА", "DATE"},
    {"с даты ДД.ММ.ГГГГ (по умолчанию сегодня)", "from the date DD.MM.YYYY (by default today)"}};
constexpr OptionDefinition kDueDays = {
    "--days", {"N", "N"}, {"на N суток (по умолчанию 14)", "for N days (by default 14)"}};
// Separate from kFormat because due has a default of its own. The names are typed out, so a change
// in the format table does not reach this text.
constexpr OptionDefinition kDueFormat = {
    "--format",
    {"ВИД", "FORM"},
    {"text (по умолчанию), utf8, csv или json", "text (the default), utf8, csv or json"}};

// The options of calendar with --update-hours added; given to calendar, that one ends as an
// unknown option.
const OptionDefinition kScheduleOptions[] = {kReportOutput, kFormat, kDecimalComma, kDates,
                                             kUpdateHours};
const OptionDefinition kCalendarOptions[] = {kReportOutput, kFormat, kDecimalComma, kDates};
constexpr OptionDefinition kPlantOptions[] = {kPlantOutput, kToJson, kToDat};
constexpr OptionDefinition kChartOptions[] = {kChartOutput, kDaysPerPage};
constexpr OptionDefinition kDueOptions[] = {kDueOutput, kDueFrom, kDueDays, kDueFormat};

// Each row gives the name, the synopsis, the summary, the options and the function to run. Empty
// braces in place of the options leave a command with none: "check a.dat --format csv" ends in the
// error for an unknown parameter. Synopses are written by hand and must be kept in step with the
// option arrays.
const CommandDefinition kCommands[] = {
    {"schedule",
     {"ФАЙЛ.dat [-o ОТЧЁТ] [--format ВИД] [--decimal-comma] [--dates] [--update-hours]",
      "FILE.dat [-o REPORT] [--format FORM] [--decimal-comma] [--dates] [--update-hours]"},
     {"график ППР, по умолчанию в ФАЙЛ.rez",
      "the schedule of planned preventive repairs, by default into FILE.rez"},
     kScheduleOptions,
     RunScheduleCommand},
    {"calendar",
     {"ФАЙЛ.dat [-o ОТЧЁТ] [--format ВИД] [--decimal-comma] [--dates]",
      "FILE.dat [-o REPORT] [--format FORM] [--decimal-comma] [--dates]"},
     {"календарный план, по умолчанию в ФАЙЛ.re",
      "the calendar plan of the batches, by default into FILE.re"},
     kCalendarOptions,
     RunCalendarCommand},
    {"check",
     {"ФАЙЛ.dat", "FILE.dat"},
     {"все ошибки файла данных, на которых остановились бы расчёты",
      "every problem of the data file that a calculation would stop at"},
     {},
     RunCheckCommand},
    {"plant",
     {"ФАЙЛ.dat --to-json [-o ФАЙЛ] | ФАЙЛ.json --to-dat -o ФАЙЛ.dat",
      "FILE.dat --to-json [-o FILE] | FILE.json --to-dat -o FILE.dat"},
     {"данные установки в JSON (по умолчанию в ФАЙЛ.json) и обратно",
      "the plant data as JSON (by default into FILE.json) and back"},
     kPlantOptions,
     RunPlantCommand},
    {"show",
     {"ФАЙЛ", "FILE"},
     {"файл программы (отчёт, файл данных, помощь) в UTF-8 в стандартный вывод",
      "a file of the program (report, data file, help) in UTF-8 on standard output"},
     {},
     RunShowCommand},
    {"chart",
     {"ФАЙЛ.dat [-o ФАЙЛ.svg] [--days-per-page N]", "FILE.dat [-o FILE.svg] [--days-per-page N]"},
     {"диаграмма загрузки и ремонтов в SVG, по умолчанию в ФАЙЛ.svg",
      "the load and repair chart as SVG, by default into FILE.svg"},
     kChartOptions,
     RunChartCommand},
    {"due",
     {"ФАЙЛ.dat [--from ДАТА] [--days N] [--format ВИД] [-o ФАЙЛ]",
      "FILE.dat [--from DATE] [--days N] [--format FORM] [-o FILE]"},
     {"ремонты ближайших суток по календарю установки, по времени",
      "the repairs of the next days by the plant's calendar, in time order"},
     kDueOptions,
     RunDueCommand},
};

// RunCommandLine() compares the words itself and does not search these rows, so an option added
// here also needs its branch there.
constexpr OptionDefinition kProgramOptions[] = {
    {"--help", {}, {"краткая справка (также -h, help)", "a short help (also -h, help)"}},
    {"--version", {}, {"версия программы", "the program's version"}},
    {"--init-folder",
     {"ПАПКА", "FOLDER"},
     {"рабочая папка с примерами, помощью и редактором",
      "a working folder with the samples, the help and the editor"}},
};

// Uses the constants that the commands return, so the numbers in the help cannot drift from the
// real statuses.
constexpr ExitStatusDefinition kExitStatuses[] = {
    {kExitSuccess, {"успешно", "success"}},
    {kExitDataProblem,
     {"ошибка в данных или файлах (неполный отчёт не записывается)",
      "a problem in the data or with a file (no incomplete report is written)"}},
    {kExitUsage,
     {"неверный вызов (неизвестный параметр, нет аргумента, результат в тот же файл, что и "
      "входной)",
      "a usage error (an unknown option, a missing argument, a result into the input file)"}},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count to be changed.
std::span<const CommandDefinition> Commands() { return kCommands; }
std::span<const OptionDefinition> ProgramOptions() { return kProgramOptions; }
std::span<const ExitStatusDefinition> ExitStatuses() { return kExitStatuses; }
