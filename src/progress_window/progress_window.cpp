#include "progress_window/progress_window.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "progress_window/stop_question.h"
#include "text/cp866.h"
#include "tui/label.h"

ProgressWindow::ProgressWindow(tui::Application& app, std::string what, ProgressClock clock)
    : app_(app), what_(std::move(what)), clock_(std::move(clock)), start_(clock_()) {}

ProgressWindow::~ProgressWindow() {
  if (window_ == nullptr) return;
  tui::Desktop& desktop = app_.GetDesktop();
  desktop.Remove(window_);
  if (focusBefore_ != nullptr && focusBefore_->Owner() == &desktop)
    desktop.SetCurrent(focusBefore_);
  // The keys typed since the last look go with the window; a request to end
  // among them waits for the next look, since nothing may leave a destructor.
  try {
    app_.DropArrivedEvents();
  } catch (...) {
    // Dropping the keys is done as far as it went.
  }
}

void ProgressWindow::Open() {
  tui::Desktop& desktop = app_.GetDesktop();
  focusBefore_ = desktop.Current();
  auto window = std::make_unique<tui::Dialog>(tui::Rect{10, 7, 70, 15}, Cp866("РАСЧЕТ"));
  window->SetHelpContext(tui::Context::Busy);  // the keys of the program do nothing meanwhile
  view_ = window->Insert(std::make_unique<ProgressView>(tui::Rect{3, 2, 57, 4}));
  window->Insert(std::make_unique<tui::Label>(tui::Rect{2, 5, 57, 6},
                                              Cp866("~Esc~ - прервать расчет"), nullptr));
  window_ = desktop.Insert(std::move(window));
}

bool ProgressWindow::GoOnAfterKeys(const PlanPosition& position) {
  // From the opening on, every key typed since the calculation began.
  while (const std::optional<tui::Event> event = app_.PollEvent()) {
    if (event->Kind != tui::EventKind::Key || event->Key != tui::Key::Esc) continue;
    if (AskToStop(app_)) {
      stopped_ = true;
      return false;
    }
    Redraw(position);
  }
  return true;
}

void ProgressWindow::Redraw(const PlanPosition& position) {
  writing_ = position.Writing;
  if (position.Writing) {
    view_->Show(what_ + Cp866(": Запись на диск..."), 1);
  } else {
    const int percent = std::clamp(static_cast<int>(position.Done * 100), 0, 100);
    const std::string product = position.ProductCount == 0
                                    ? std::string()
                                    : Cp866(" продукт ") + std::to_string(position.Product) +
                                          Cp866(" из ") + std::to_string(position.ProductCount) +
                                          ",";
    view_->Show(what_ + ":" + product + " " + std::to_string(percent) + " %", position.Done);
  }
  app_.DrawNow();
}

bool ProgressWindow::GoOn(const PlanPosition& position) {
  const auto now = clock_();
  if (window_ == nullptr) {
    if (now - start_ < kShowAfter) return true;
    Open();
  } else if (now - drawn_ < kRedrawEvery && position.Writing == writing_) {
    return GoOnAfterKeys(position);
  }
  Redraw(position);
  drawn_ = now;
  return GoOnAfterKeys(position);
}
