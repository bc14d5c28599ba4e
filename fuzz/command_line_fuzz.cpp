// The command line on any words (one a line; none may name a path, so that
// nothing outside the run's folder is touched), run in a folder of its own
// that holds a small plant, a long one, its JSON form and an empty plant, put
// back before every input: it never crashes or hangs, and ends with one of
// its three exit statuses.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/plant_json.h"
#include "fuzz_folder.h"
#include "plant/data_file.h"

namespace {

constexpr std::size_t kMostWords = 12;

struct Files {
  std::string Name;
  std::string Bytes;
};

std::vector<Files> PlantFiles(const FuzzFolder& folder) {
  PlantData plant;
  if (ReadDataFile(plant, BATCHPLAN_SOURCE_DIR "/examples/plant/sample.dat")) std::abort();
  PlantData longPlant = plant;
  longPlant.Products[1].CycleTime = 1e12;  // a plan of some 10^11 working days
  longPlant.DailyFund = 0.01;
  std::vector<Files> files = {{"sample.json", PlantJsonText(plant)},
                              {"empty.dat", "  0  0 24.00 \r\n"}};
  for (const auto& [name, data] : {std::pair{"sample.dat", &plant}, {"long.dat", &longPlant}}) {
    if (WriteDataFile(*data, folder.File(name))) std::abort();
    files.push_back({name, folder.Read(name)});
  }
  return files;
}

void PutBack(const FuzzFolder& folder, const std::vector<Files>& files) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.File("")))
    std::filesystem::remove_all(entry.path());
  for (const Files& file : files)
    folder.Write(file.Name, reinterpret_cast<const std::uint8_t*>(file.Bytes.data()),
                 file.Bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder;
  static const std::vector<Files> files = [] {
    ::setenv("TMPDIR", folder.File("").c_str(), 1);
    return PlantFiles(folder);
  }();
  static const std::filesystem::path runFolder = std::filesystem::current_path();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.find('\0') != std::string_view::npos || input.find('/') != std::string_view::npos)
    return 0;
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at <= input.size() && words.size() <= kMostWords;) {
    const std::size_t end = std::min(input.find('\n', at), input.size());
    words.push_back(input.substr(at, end - at));
    at = end + 1;
  }
  if (words.size() > kMostWords) return 0;
  PutBack(folder, files);
  // In the folder only while the command runs: libFuzzer writes what it
  // finds where it was started.
  std::filesystem::current_path(folder.File(""));
  const int status = RunCommandLine(words, InstalledFolders{});  // none installed
  std::filesystem::current_path(runFolder);
  if (status < 0 || status > 2) std::abort();
  return 0;
}
