// The cost of one key on an 80 x 25 screen: handling the key, repainting the
// view tree into the screen buffer, diffing it with what the terminal shows
// and sending the changed cells. Typing into an input line of a dialog over
// a window, alternating a letter and Backspace so the text stays the same
// length; and a full first frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "support/headless_backend.h"
#include "tui/application.h"
#include "tui/button.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/scroller.h"
#include "tui/window.h"

namespace {

using namespace tui;

// Feeds keys for as long as the benchmark runs, then Esc.
class EndlessTyping : public HeadlessBackend {
 public:
  explicit EndlessTyping(benchmark::State& state) : state_(state) {}
  Event NextEvent() override {
    if (!state_.KeepRunning()) return Event::KeyPress(Key::Esc);
    ++keys_;
    return Event::KeyPress(keys_ % 2 == 0 ? Key::Backspace : CharKey('a'));
  }
  long Keys() const { return keys_; }

 private:
  benchmark::State& state_;
  long keys_ = 0;
};

void OpenWindowUnderneath(Application& app) {
  auto window = std::make_unique<Window>(Rect{0, 0, 75, 19}, "Report", 0);
  ScrollBar* vertical = window->StandardScrollBar(Orientation::Vertical, true);
  ScrollBar* horizontal = window->StandardScrollBar(Orientation::Horizontal, true);
  window->Insert(std::make_unique<Scroller>(Rect{1, 1, 74, 18}, horizontal, vertical));
  app.GetDesktop().Insert(std::move(window));
}

std::unique_ptr<Dialog> NameDialog() {
  auto dialog = std::make_unique<Dialog>(Rect{10, 3, 75, 12}, "File");
  auto* line = dialog->Insert(std::make_unique<InputLine>(Rect{3, 3, 47, 4}, 128));
  dialog->Insert(std::make_unique<Label>(Rect{2, 2, 62, 3}, "Name of the file", line));
  dialog->Insert(std::make_unique<Button>(Rect{15, 6, 25, 8}, "Cancel", Cmd::Cancel, false));
  dialog->Insert(std::make_unique<Button>(Rect{28, 6, 38, 8}, "~O~k", Cmd::Ok, true));
  return dialog;
}

void TypeIntoInputLine(benchmark::State& state) {
  EndlessTyping terminal(state);
  Application app(terminal);
  app.Init();
  OpenWindowUnderneath(app);
  TransferData record{std::string("report")};
  app.ExecView(NameDialog(), &record);
  const double keys = static_cast<double>(std::max(terminal.Keys(), 1L));
  state.counters["cells_per_key"] = static_cast<double>(terminal.CellsWritten()) / keys;
}
BENCHMARK(TypeIntoInputLine);

// Lends the terminal and takes it back on every key, so every key repaints
// and sends the whole screen.
class FullFrames : public Application {
 public:
  using Application::Application;
  void HandleEvent(Event& event) override {
    Application::HandleEvent(event);
    if (event.Kind == EventKind::Key && event.Key == CharKey('a')) {
      Suspend();
      Resume();
      event.Clear();
    }
  }
};

class EndlessLetters : public HeadlessBackend {
 public:
  explicit EndlessLetters(benchmark::State& state) : state_(state) {}
  Event NextEvent() override {
    return state_.KeepRunning() ? Event::KeyPress(CharKey('a')) : Event::CommandEvent(Cmd::Quit);
  }

 private:
  benchmark::State& state_;
};

void FullFrame(benchmark::State& state) {
  EndlessLetters terminal(state);
  FullFrames app(terminal);
  app.Init();
  OpenWindowUnderneath(app);
  app.Run();
}
BENCHMARK(FullFrame);

}  // namespace

BENCHMARK_MAIN();
