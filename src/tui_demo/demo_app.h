// The demo application: a menu bar with a submenu of items with keys, the
// status line of the planning program (Alt-X, F10, Alt-F3), a log window
// that shows every key and mouse press the application receives, more
// windows on request, a small dialog with an input line, and an external
// program that gets the terminal for a while.
#pragma once

#include "tui/application.h"
#include "tui_demo/event_log.h"

class DemoApp : public tui::Application {
 public:
  explicit DemoApp(tui::Backend& backend);

  void HandleEvent(tui::Event& event) override;

 protected:
  std::unique_ptr<tui::MenuBar> BuildMenuBar(tui::Rect bounds) override;
  std::unique_ptr<tui::StatusLine> BuildStatusLine(tui::Rect bounds) override;

 private:
  void OpenWindow();
  void RunDialog();
  void RunExternalProgram();
  // The log, or nothing once its window was closed.
  EventLog* Log();
  void LogLine(const std::string& line);

  tui::Window* logWindow_ = nullptr;
  EventLog* log_ = nullptr;
  int windowCount_ = 1;
};
