/*
 * Writes the plan's chart as one SVG document or as numbered pages. RunChartCommand() checks the
 * option, reads the plant, lays out the plan, and tests the size limits and every output name
 * before it writes anything. The pages are then written in order, and the first failed write ends
 * the command. Leftover pages of a longer chart are removed only after all new ones are written.
 */
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "chart/chart_svg.h"
#include "chart/plan_chart.h"
#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/output_file.h"
#include "cli/plant_input.h"
#include "cli/same_file.h"

namespace {

// The number of working days a page shows; 0 for one document of the whole
// plan; nothing for a value that is no whole number above 0.
std::optional<std::int64_t> DaysPerPage(const Arguments& arguments) {
  // An absent option means 0, one document, while a typed "0" is refused below with no value at
  // all; the caller relies on the difference.
  if (!arguments.Has("--days-per-page")) return 0;
  const std::string text = arguments.Value("--days-per-page");
  std::int64_t days = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
  // from_chars stops at the first character that does not fit, so "10x" yields 10 without an
  // error; only the comparison of end refuses it. A number too large for 64 bits sets error.
  if (error != std::errc() || end != text.data() + text.size() || days <= 0) return std::nullopt;
  return days;
}

// Why the chart is not written; nothing when it fits.
std::optional<std::string> Oversized(const ChartSvg& svg, std::int64_t daysPerPage) {
  switch (svg.Limit()) {
    case ChartSvgLimit::Fits:
      return std::nullopt;
    case ChartSvgLimit::TooManyPages:
      return "--days-per-page " + std::to_string(daysPerPage) + ": листов было бы " +
             (svg.PageCount() < kMostCountedChartPages ? "" : "не меньше ") +
             std::to_string(svg.PageCount()) + ", а пишется не больше " +
             std::to_string(kMostChartPages) + ": нужно больше суток на лист";
    case ChartSvgLimit::TooLarge: {
      // Shifting right by 20 bits divides by 1048576, which turns bytes into megabytes.
      const std::string most = std::to_string(kLargestChartPage >> 20) + " МБ";
      // The advice depends on the mode: a single document should be split into pages, pages that
      // are too large need fewer days each.
      return daysPerPage == 0
                 ? "диаграмма заняла бы больше " + most + ": разбейте её на листы (--days-per-page)"
                 : "лист диаграммы занял бы больше " + most + ": нужно меньше суток на лист";
    }
  }
  return std::nullopt;
}

// Page `page` (from 1): "PLAN-2.svg" for "PLAN.svg".
std::string PageName(const std::string& utf8, std::int64_t page) {
  const std::string extension = ".svg";
  // The name must be longer than the extension: a file called just ".svg" keeps its whole name as
  // the stem, and its first page is ".svg-1.svg".
  const bool hasExtension =
      utf8.size() > extension.size() &&
      utf8.compare(utf8.size() - extension.size(), extension.size(), extension) == 0;
  const std::string stem = hasExtension ? utf8.substr(0, utf8.size() - extension.size()) : utf8;
  return stem + "-" + std::to_string(page) + extension;
}

// The pages after `count` that an earlier, longer chart of the name left,
// removed while they follow on.
void RemovePagesAfter(const std::string& utf8, std::int64_t count) {
  // After 3 pages of PLAN.svg this tries PLAN-4.svg, PLAN-5.svg and so on; the first gap or failed
  // removal ends it, so pages beyond a gap stay.
  for (std::int64_t page = count + 1;; ++page) {
    const std::string name = PageName(utf8, page);
    std::error_code error;
    // symlink_status does not follow links, so a symbolic link under a page's name ends the loop
    // instead of being removed. The overloads with an error code report failures without throwing.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(name, error)) ||
        !std::filesystem::remove(name, error))
      return;
  }
}

}  // namespace

int RunChartCommand(const Arguments& arguments) {
  const std::optional<std::int64_t> daysPerPage = DaysPerPage(arguments);
  if (!daysPerPage) {
    return UsageError("--days-per-page: нужно целое число суток больше 0, а не \"" +
                      arguments.Value("--days-per-page") + "\"");
  }
  // front() needs an operand; RunCommandLine() lets a command run only with exactly one.
  const std::optional<FileName> plantName = NameOnCommandLine(arguments.Operands.front());
  if (!plantName) return kExitDataProblem;
  PlantData plant;
  const std::optional<InputFile> plantFile = ReadPlantFile(*plantName, plant);
  if (!plantFile) return kExitDataProblem;
  const std::string target =
      arguments.Value("-o", plantFile->IsStream ? "-" : WithExtension(plantName->Utf8, ".svg"));

  PlanChart chart;
  if (Failure failure = BuildPlanChart(plant, chart)) {
    return Complain(plantFile->Name.Utf8, *failure);
  }
  const ChartSvg svg(chart, *daysPerPage);
  const std::int64_t count = svg.PageCount();
  // With --days-per-page every page is numbered, a single one too.
  const bool paged = *daysPerPage > 0 && target != "-";
  // Several documents cannot share one stream. A plan that comes to a single page may still go
  // there, under the plain target name.
  if (count > 1 && target == "-") {
    return UsageError("страницы (--days-per-page) не выводятся в стандартный вывод: нужен -o");
  }
  if (const std::optional<std::string> refusal = Oversized(svg, *daysPerPage))
    return Complain(plantFile->Name.Utf8, *refusal);
  // Every page's name is looked at before the first page is written.
  std::vector<FileName> names;
  for (std::int64_t page = 1; page <= count; ++page) {
    const std::optional<FileName> name = NameOnCommandLine(paged ? PageName(target, page) : target);
    if (!name) return kExitDataProblem;
    // Each page's name is compared with the input, since a numbered name could be that of the data
    // file even when the target is not.
    if (const int refused = RefuseOverInput(plantFile->Name, *name)) return refused;
    names.push_back(*name);
  }
  for (std::size_t page = 0; page < names.size(); ++page) {
    // names counts from 0, Page() from 1.
    const int written = WriteResult(names[page], svg.Page(static_cast<std::int64_t>(page) + 1));
    if (written != kExitSuccess) return written;
  }
  if (paged) RemovePagesAfter(target, count);
  return kExitSuccess;
}
