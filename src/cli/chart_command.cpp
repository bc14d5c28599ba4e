#include <charconv>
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
std::optional<int> DaysPerPage(const Arguments& arguments) {
  if (!arguments.Has("--days-per-page")) return 0;
  const std::string text = arguments.Value("--days-per-page");
  int days = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
  if (error != std::errc() || end != text.data() + text.size() || days <= 0) return std::nullopt;
  return days;
}

// Page `page` (from 1): "PLAN-2.svg" for "PLAN.svg".
std::string PageName(const std::string& utf8, int page) {
  const std::string extension = ".svg";
  const bool hasExtension =
      utf8.size() > extension.size() &&
      utf8.compare(utf8.size() - extension.size(), extension.size(), extension) == 0;
  const std::string stem = hasExtension ? utf8.substr(0, utf8.size() - extension.size()) : utf8;
  return stem + "-" + std::to_string(page) + extension;
}

// The pages after `count` that an earlier, longer chart of the name left,
// removed while they follow on.
void RemovePagesAfter(const std::string& utf8, int count) {
  for (int page = count + 1;; ++page) {
    const std::string name = PageName(utf8, page);
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(name, error)) ||
        !std::filesystem::remove(name, error))
      return;
  }
}

}  // namespace

int RunChartCommand(const Arguments& arguments) {
  const std::optional<int> daysPerPage = DaysPerPage(arguments);
  if (!daysPerPage) {
    return UsageError("--days-per-page: нужно целое число суток больше 0, а не \"" +
                      arguments.Value("--days-per-page") + "\"");
  }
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
  const std::vector<std::string> pages = ChartSvgPages(chart, *daysPerPage);
  const int count = static_cast<int>(pages.size());
  const bool paged = *daysPerPage > 0;
  if (paged && count > 1 && target == "-") {
    return UsageError("страницы (--days-per-page) не выводятся в стандартный вывод: нужен -o");
  }
  // Every page's name is looked at before the first page is written.
  std::vector<FileName> names;
  for (int page = 1; page <= count; ++page) {
    const std::optional<FileName> name =
        NameOnCommandLine(paged && target != "-" ? PageName(target, page) : target);
    if (!name) return kExitDataProblem;
    if (const int refused = RefuseOverInput(plantFile->Name, *name)) return refused;
    names.push_back(*name);
  }
  for (std::size_t page = 0; page < names.size(); ++page) {
    OutputFile output(names[page]);
    output.Write(pages[page]);
    if (Failure failure = output.Finish()) return Complain("", *failure, output.SystemError());
  }
  if (paged && target != "-") RemovePagesAfter(target, count);
  return kExitSuccess;
}
