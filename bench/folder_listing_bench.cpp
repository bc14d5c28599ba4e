// The file requests' folder listing on a large folder (10 000 data files
// and 100 folders): every name converted, made safe to show, typed as a
// folder or a file and sorted, beside the standard library's directory
// walk that only collects the names and sorts them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_folder.h"
#include "system/folder_listing.h"
#include "text/cp866.h"

namespace fs = std::filesystem;

namespace {

const TemporaryFolder& LargeFolder() {
  static const TemporaryFolder folder;
  static const bool filled = [] {
    for (int i = 0; i < 10000; ++i)
      WriteBytes(folder.File("plan" + std::to_string(i) + ".dat"), "");
    for (int i = 0; i < 100; ++i) fs::create_directory(folder.File("folder" + std::to_string(i)));
    return true;
  }();
  (void)filled;
  return folder;
}

std::string LargeFolderName() { return fs::path(LargeFolder().File("")).parent_path().string(); }

void BM_ListFolder(benchmark::State& state) {
  const std::string folder = *Utf8ToCp866(LargeFolderName());
  for (auto _ : state) benchmark::DoNotOptimize(ListFolder(folder));
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond);

// The peer: the names alone, sorted.
void BM_DirectoryIteratorPeer(benchmark::State& state) {
  const fs::path folder = LargeFolderName();
  for (auto _ : state) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_DirectoryIteratorPeer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
