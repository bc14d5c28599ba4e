// The application: its menu bar, its status line, and the dispatch of the
// program's eleven commands to the dialogs, the file requests and the help
// window. It owns the program's state for the whole run.
#pragma once

#include <memory>

#include "app/plan_state.h"
#include "commands/plan_commands.h"
#include "tui/application.h"

class PlanApp : public tui::Application {
 public:
  explicit PlanApp(tui::Backend& backend);

  PlanState& State() { return state_; }

  // The framework's handling first; then each of the eleven commands runs
  // its operation to the end and is cleared. Other events and commands pass
  // on untouched.
  void HandleEvent(tui::Event& event) override;

 protected:
  std::unique_ptr<tui::MenuBar> BuildMenuBar(tui::Rect bounds) override;
  std::unique_ptr<tui::StatusLine> BuildStatusLine(tui::Rect bounds) override;

 private:
  // Runs the operation of a command; false for a command that is not the program's.
  bool Dispatch(tui::Command command);

  PlanState state_;
};
