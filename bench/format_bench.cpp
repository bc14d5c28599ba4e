// The output formats of the largest plant's repair schedule (10 products of
// 32767 batches, 53 apparatus, an event at every batch: about 17 million
// rows) written to a file in the temporary folder and synced, each beside
// the same number of bytes written in 1 MiB blocks to the same folder,
// synced and renamed, as `dd bs=1M conv=fsync` writes them.
//
// - Format/<format>: the plan written in the format as the command line
//   writes it (the file replaced safely: a temporary file beside it, synced,
//   renamed over the name); bytes_per_second is the file's.
// - SyncedBlocks/<format>: the peer, the same number of bytes.
// - FormatToNowhere/<format>: the CPU time of the whole process, all
//   threads, with the blocks going nowhere.
//
// The machine is shared: run the two in turns,
//   format_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
//     --benchmark_filter='Format/|SyncedBlocks'
// and compare medians and ranges; the ratio of a format's median to its
// peer's is what the speed target bounds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "discarded_blocks.h"
#include "files/text_file.h"
#include "formats/output_formats.h"
#include "formats/plan_tables.h"
#include "largest_plant.h"
#include "report/file_blocks.h"
#include "schedule/repair_report.h"
#include "schedule/repair_schedule.h"
#include "support/temporary_folder.h"

namespace {

constexpr std::size_t kBlockSize = 1024 * 1024;
constexpr std::array<const char*, 4> kFormatNames = {"text", "utf8", "csv", "json"};

// A temporary folder for the files, removed with them at the end.
const TemporaryFolder& Folder() {
  static const TemporaryFolder folder;
  return folder;
}

// The plan's files, replaced safely as the command line's results are; the
// further tables' files beside them.
class SavedOutputs : public PlanOutputs {
 public:
  explicit SavedOutputs(std::string name) : name_(std::move(name)) {}

  BlockDestination* Destination(std::string_view suffix) override {
    File& file = files_[std::string(suffix)];
    if (!file.Writer) {
      file.Writer =
          std::make_unique<TextFileWriter>(FileName(suffix), TextFileWriter::Mode::ReplaceSafely);
      file.Blocks = std::make_unique<FileBlocks>(*file.Writer);
    }
    return file.Blocks.get();
  }
  std::string FileName(std::string_view suffix) override { return name_ + std::string(suffix); }
  std::string OwnFile(std::string_view /*suffix*/) override { return {}; }
  bool Close() {
    bool closed = true;
    for (auto& [suffix, file] : files_) closed = file.Writer->Close() && closed;
    return closed;
  }

 private:
  struct File {
    std::unique_ptr<TextFileWriter> Writer;
    std::unique_ptr<FileBlocks> Blocks;
  };
  std::string name_;
  std::map<std::string, File, std::less<>> files_;
};

// Blocks that go nowhere, as the plan's one file.
class NoOutputs : public PlanOutputs {
 public:
  BlockDestination* Destination(std::string_view /*suffix*/) override { return &nowhere_; }
  std::string FileName(std::string_view /*suffix*/) override { return "nowhere"; }
  std::string OwnFile(std::string_view /*suffix*/) override { return {}; }

 private:
  DiscardedBlocks nowhere_;
};

const PlanWriters kRepairWriters = {
    [](PlantData& plant, std::string_view fileName, BlockDestination& destination) {
      RepairReport report(fileName, plant, &destination);
      return PlanAndClose(plant, report, PlanRepairs);
    },
    RepairTables, nullptr};

const OutputFormat& FormatOf(const benchmark::State& state) {
  return *FindOutputFormat(kFormatNames[static_cast<std::size_t>(state.range(0))]);
}

std::string FileOf(const OutputFormat& format) {
  return Folder().File(std::string("plan.") + std::string(format.Name));
}

// The plan in the format into `outputs`.
bool WriteFormat(const OutputFormat& format, PlanOutputs& outputs) {
  PlantData plant = LargestPlant(true);
  return !WritePlan(kRepairWriters, format, plant, outputs, {}, "plan");
}

// The size of the format's file, from writing it once.
std::int64_t FormatBytes(const OutputFormat& format) {
  static std::map<std::string_view, std::int64_t> sizes;
  if (!sizes.contains(format.Name)) {
    SavedOutputs outputs(FileOf(format));
    if (!WriteFormat(format, outputs) || !outputs.Close()) std::abort();
    sizes[format.Name] = static_cast<std::int64_t>(std::filesystem::file_size(FileOf(format)));
  }
  return sizes[format.Name];
}

void BM_Format(benchmark::State& state) {
  const OutputFormat& format = FormatOf(state);
  const std::int64_t bytes = FormatBytes(format);
  for (auto _ : state) {
    SavedOutputs outputs(FileOf(format));
    if (!WriteFormat(format, outputs) || !outputs.Close()) state.SkipWithError("format failed");
  }
  state.SetLabel(std::string(format.Name));
  state.SetBytesProcessed(state.iterations() * bytes);
}

// The format's number of bytes in blocks of 1 MiB into a temporary file,
// synced and renamed over the name.
void BM_SyncedBlocks(benchmark::State& state) {
  const OutputFormat& format = FormatOf(state);
  const std::int64_t total = FormatBytes(format);
  const auto block = std::make_unique<char[]>(kBlockSize);
  std::fill_n(block.get(), kBlockSize, 'x');
  const std::string name = FileOf(format) + ".dd";
  for (auto _ : state) {
    const int descriptor = ::open((name + ".tmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    for (std::int64_t left = total; left > 0;) {
      const auto count = static_cast<std::size_t>(std::min<std::int64_t>(left, kBlockSize));
      if (::write(descriptor, block.get(), count) != static_cast<ssize_t>(count)) {
        state.SkipWithError("write failed");
        break;
      }
      left -= static_cast<std::int64_t>(count);
    }
    ::fsync(descriptor);
    ::close(descriptor);
    std::filesystem::rename(name + ".tmp", name);
  }
  state.SetLabel(std::string(format.Name));
  state.SetBytesProcessed(state.iterations() * total);
}

void BM_FormatToNowhere(benchmark::State& state) {
  const OutputFormat& format = FormatOf(state);
  for (auto _ : state) {
    NoOutputs outputs;
    if (!WriteFormat(format, outputs)) state.SkipWithError("format failed");
  }
  state.SetLabel(std::string(format.Name));
}

}  // namespace

BENCHMARK(BM_Format)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SyncedBlocks)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormatToNowhere)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

BENCHMARK_MAIN();
