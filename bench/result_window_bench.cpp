// The result window on the worst-case report (10 products x 53 apparatus x
// 32767 batches, an event at every batch: about 17 million lines): opening
// it with its first page drawn, paging to its end with Ctrl-PgDn, and one
// page step with its repaint, on the headless screen. The peer is the store
// the window had before: the first 700 lines of the file copied into memory
// at the opening. Peak memory is the process's resident high-water mark,
// reset before each benchmark; run one benchmark per process
// (--benchmark_filter) for figures that do not overlap.
//
// Beside the peers on the same file, in the page cache: the count of the
// lines (Count_Index: opening and counting to the end) beside `wc -l`, and
// the find of a text that is not there (Find_Index, on a counted window's
// lines) beside `grep -c` and `grep -F -c`. The machine is shared: run
//   result_window_bench --benchmark_filter='Count_|Find_'
//     --benchmark_enable_random_interleaving=true --benchmark_repetitions=9
// and compare medians and ranges.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "largest_plant.h"
#include "lines/line_index.h"
#include "lines/text_search.h"
#include "schedule/repair_schedule.h"
#include "support/headless_backend.h"
#include "support/temporary_folder.h"
#include "text/cp866.h"
#include "tui/application.h"
#include "tui/row_buffer.h"
#include "tui/scroller.h"
#include "tui/window.h"
#include "viewer/result_window.h"

namespace {

// The worst-case report, written once into a temporary folder removed at the end.
class WorstCaseReport {
 public:
  WorstCaseReport() {
    PlantData plant = LargestPlant(true);
    SavedRunHours saved;
    if (ComputeRepairSchedule(plant, Name(), saved)) std::abort();
  }
  std::string Name() const { return folder_.File("worst.rez"); }

 private:
  TemporaryFolder folder_;
};

const WorstCaseReport& Report() {
  static const WorstCaseReport report;
  return report;
}

// The peer: what the window held before, the first 700 lines of at most 255
// characters, copied at the opening, and a view drawn from them.
class PeerView : public tui::Scroller {
 public:
  PeerView(tui::Rect bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
           const std::string& fileName)
      : tui::Scroller(bounds, horizontal, vertical) {
    TextFileReader file(fileName);
    while (lines_.size() < 700 && !file.AtEnd()) lines_.push_back(file.ReadLine(255));
    SetLimit(128, static_cast<int>(lines_.size()));
  }
  void Draw(tui::Canvas& canvas) override {
    for (int y = 0; y < Height(); ++y) {
      tui::RowBuffer row(Width(), tui::Cell{' ', NormalColor()});
      const auto index = static_cast<std::size_t>(Delta().Y + y);
      if (index < lines_.size()) {
        row.PutText(0, std::string_view(lines_[index]).substr(0, 73), NormalColor());
      }
      canvas.WriteRow(y, row);
    }
  }

 private:
  std::vector<std::string> lines_;
};

std::unique_ptr<tui::Window> IndexWindow() {
  auto lines = std::move(std::get<std::unique_ptr<LineIndex>>(OpenLines(Report().Name())));
  return std::make_unique<ResultWindow>(tui::Rect{0, 0, 75, 19}, Cp866(" ОБЩИЕ  СВЕДЕНИЯ "), 1,
                                        std::move(lines));
}

std::unique_ptr<tui::Window> PeerWindow() {
  auto window = std::make_unique<tui::Window>(tui::Rect{0, 0, 75, 19}, "peer", 0);
  tui::ScrollBar* vertical = window->StandardScrollBar(tui::Orientation::Vertical, true);
  tui::ScrollBar* horizontal = window->StandardScrollBar(tui::Orientation::Horizontal, true);
  window->Insert(std::make_unique<PeerView>(window->Extent().Grown(-1, -1), horizontal, vertical,
                                            Report().Name()));
  return window;
}

using WindowMaker = std::unique_ptr<tui::Window> (*)();

// The resident high-water mark in MiB since the last reset.
double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Keys pressed on a fresh window, each followed by a repaint; timed from
// the opening to the last repaint.
void RunWindow(benchmark::State& state, WindowMaker make, std::vector<tui::KeyCode> keys) {
  Report();
  ResetPeakMemory();
  for (auto _ : state) {
    tui::HeadlessBackend screen({80, 25});
    tui::Application app(screen);
    app.Init();
    app.GetDesktop().Insert(make());
    for (tui::KeyCode key : keys) screen.Press(key);
    screen.Send(tui::Event::CommandEvent(tui::Cmd::Quit));
    app.Run();
  }
  state.counters["peak MiB"] = PeakMemoryMiB();
}

void BM_OpenFirstPage_Index(benchmark::State& state) { RunWindow(state, IndexWindow, {}); }
void BM_OpenFirstPage_Peer(benchmark::State& state) { RunWindow(state, PeerWindow, {}); }
void BM_PageToEnd_Index(benchmark::State& state) {
  RunWindow(state, IndexWindow, {tui::Key::CtrlPgDn});
}
void BM_PageToEnd_Peer(benchmark::State& state) {
  RunWindow(state, PeerWindow, {tui::Key::CtrlPgDn});
}

// One page step and its repaint on an open window: down through the text
// (40 steps), then back to the top.
void PageStep(benchmark::State& state, WindowMaker make) {
  Report();
  ResetPeakMemory();
  tui::HeadlessBackend screen({80, 25});
  tui::Application app(screen);
  app.Init();
  app.GetDesktop().Insert(make());
  int step = 0;
  for (auto _ : state) {
    screen.Press(++step % 40 == 0 ? tui::Key::CtrlPgUp : tui::Key::PgDn)
        .Send(tui::Event::CommandEvent(tui::Cmd::Quit));
    app.Run();
  }
  state.counters["peak MiB"] = PeakMemoryMiB();
}

void BM_PageStep_Index(benchmark::State& state) { PageStep(state, IndexWindow); }
void BM_PageStep_Peer(benchmark::State& state) { PageStep(state, PeerWindow); }

// A text that no line of the report holds, letters and digits as its rows have.
constexpr const char* kMissingText = "A-7 Product 99";

// Runs a peer program on the report, its output dropped.
void RunPeer(benchmark::State& state, std::vector<std::string> arguments) {
  arguments.push_back(Report().Name());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("the peer did not start");
      break;
    }
    int status = 0;
    waitpid(child, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}

void BM_Count_Index(benchmark::State& state) {
  Report();
  for (auto _ : state) {
    auto lines = std::move(std::get<std::unique_ptr<LineIndex>>(OpenLines(Report().Name())));
    lines->WaitUntilCounted();
    benchmark::DoNotOptimize(lines->KnownLineCount());
  }
}
void BM_Count_WcL(benchmark::State& state) { RunPeer(state, {"wc", "-l"}); }

void BM_Find_Index(benchmark::State& state) {
  auto lines = std::move(std::get<std::unique_ptr<LineIndex>>(OpenLines(Report().Name())));
  lines->WaitUntilCounted();
  for (auto _ : state) {
    if (FindText(*lines, 0, 0, kMissingText)) state.SkipWithError("the text was found");
  }
}
void BM_Find_GrepC(benchmark::State& state) { RunPeer(state, {"grep", "-c", kMissingText}); }
void BM_Find_GrepFC(benchmark::State& state) { RunPeer(state, {"grep", "-F", "-c", kMissingText}); }

}  // namespace

BENCHMARK(BM_Count_Index)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Count_WcL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Find_Index)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Find_GrepC)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Find_GrepFC)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenFirstPage_Index)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenFirstPage_Peer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageToEnd_Index)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageToEnd_Peer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageStep_Index)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PageStep_Peer)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
