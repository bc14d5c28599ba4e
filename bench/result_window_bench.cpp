// The result window with a full line store (700 lines of 255 characters):
// loading the file and opening a window on it, and one page step of
// scrolling with the repaint that follows, on the headless screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "text/cp866.h"
#include "tui/application.h"
#include "tui/headless_backend.h"
#include "viewer/line_store.h"
#include "viewer/result_window.h"

namespace {

// A file of the store's full size, removed at the end.
class FullFile {
 public:
  FullFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "batchplan-bench.XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    std::ofstream out(Name(), std::ios::binary);
    for (int line = 0; line < kLineCapacity; ++line) {
      for (int column = 0; column < 255; ++column)
        out << static_cast<char>('0' + (line + column) % 10);
      out << "\r\n";
    }
  }
  ~FullFile() { std::filesystem::remove_all(folder_); }
  std::string Name() const { return (folder_ / "full.txt").string(); }

 private:
  std::filesystem::path folder_;
};

void LoadAndOpenWindow(benchmark::State& state) {
  FullFile file;
  LineStore lines;
  tui::HeadlessBackend screen({80, 25});
  tui::Application app(screen);
  app.Init();
  for (auto _ : state) {
    if (LoadLines(lines, file.Name())) state.SkipWithError("cannot load");
    app.GetDesktop().Insert(std::make_unique<ResultWindow>(tui::Rect{0, 0, 75, 19},
                                                           Cp866(" ОБЩИЕ  СВЕДЕНИЯ "), 1, lines));
    state.PauseTiming();
    while (!app.GetDesktop().Children().empty()) {
      app.GetDesktop().Remove(app.GetDesktop().Children().back().get());
    }
    state.ResumeTiming();
  }
}
BENCHMARK(LoadAndOpenWindow)->Unit(benchmark::kMicrosecond);

void PageDownAndRepaint(benchmark::State& state) {
  FullFile file;
  LineStore lines;
  if (LoadLines(lines, file.Name())) state.SkipWithError("cannot load");
  tui::HeadlessBackend screen({80, 25});
  tui::Application app(screen);
  app.Init();
  app.GetDesktop().Insert(std::make_unique<ResultWindow>(tui::Rect{0, 0, 75, 19},
                                                         Cp866(" ОБЩИЕ  СВЕДЕНИЯ "), 1, lines));
  int step = 0;
  for (auto _ : state) {
    // Down to the end of the text, then back to the top.
    screen.Press(++step % 40 == 0 ? tui::Key::CtrlPgUp : tui::Key::PgDn)
        .Send(tui::Event::CommandEvent(tui::Cmd::Quit));
    app.Run();
  }
  state.counters["cells per step"] = benchmark::Counter(static_cast<double>(screen.CellsWritten()) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(PageDownAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
