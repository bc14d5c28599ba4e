// The application: its menu bar, its status line, and the dispatch of the
// program's eleven commands to the dialogs, the file requests and the help
// window. It owns the program's state for the whole run, shows the current
// data file at the right of the status line ("*" after it while the plant
// has unsaved changes), asks what to do with those before quitting or
// opening another data file, and keeps them in a rescue file when a signal
// ends the program.
#pragma once

#include <memory>
#include <string>

#include "app/plan_state.h"
#include "commands/plan_commands.h"
#include "tui/application.h"

struct ChartSource;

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
  bool CanQuit() override;
  // F1 in a dialog: the help at the dialog's section, over the dialog.
  void ShowHelp(const tui::View& modal) override;
  // Writes the unsaved changes into a rescue file and says where in the
  // report that main prints.
  void OnEndRequest(int signal) override;

 private:
  // How long the status line points to the next step, unless a key comes first.
  static constexpr tui::Millis kNextStepShown{5000};

  // Runs the operation of a command, or says what has to come first when
  // the plant lacks what it needs; then points to the next step where the
  // command made one possible. False for a command that is not the program's.
  bool Dispatch(tui::Command command);
  bool RunCommand(tui::Command command);
  // With unsaved changes: the question, and on "Сохранить" the save request
  // with the current name filled in. True when the plant data may be given
  // up: nothing unsaved, "Не сохранять", or a save that succeeded.
  bool SettleChanges();
  // The current file's name, or "без имени", and the mark.
  std::string CurrentFileText() const;
  // That text at the right of the status line.
  void ShowCurrentFile();
  // The data file and the origin of the running hours, for the charts.
  ChartSource CurrentChartSource() const;

  PlanState state_;
};
