// The screen side of a calculation's progress: a calculation that runs
// longer than kShowAfter gets a small window saying what it does and how far
// it has got (the product, when the position names one, and the percent), redrawn every
// kRedrawEvery at most, and at the end, while the report goes to the disk, "Запись на диск..."; Esc
// asks whether to stop it, also then; other keys typed meanwhile are dropped, so that none reaches
// the dialog after it. The window goes when this object does, and with it the keys typed since the
// last look.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "progress/plan_progress.h"
#include "progress_window/progress_view.h"
#include "tui/application.h"
#include "tui/dialog.h"

using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;

class ProgressWindow : public PlanProgress {
 public:
  static constexpr std::chrono::milliseconds kShowAfter{300};
  static constexpr std::chrono::milliseconds kRedrawEvery{200};

  // `what`: the calculation's name in code page 866 ("Расчет ППР"); the
  // time counts from now on `clock`.
  ProgressWindow(tui::Application& app, std::string what, ProgressClock clock);
  ~ProgressWindow() override;
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  bool GoOn(const PlanPosition& position) override;
  // Whether the user chose to stop the calculation.
  bool Stopped() const { return stopped_; }

 private:
  void Open();
  // Takes the keys typed meanwhile: Esc asks whether to stop, others are dropped.
  bool GoOnAfterKeys(const PlanPosition& position);
  void Redraw(const PlanPosition& position);

  tui::Application& app_;
  std::string what_;
  ProgressClock clock_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point drawn_;
  tui::Dialog* window_ = nullptr;
  ProgressView* view_ = nullptr;
  tui::View* focusBefore_ = nullptr;
  bool writing_ = false;  // the last position drawn was the writing one
  bool stopped_ = false;
};
