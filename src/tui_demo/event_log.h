// The demo's log: the last lines of what reached the application (keys with
// their codes, mouse presses, dialog results), newest at the bottom.
#pragma once

#include <deque>
#include <string>

#include "tui/view.h"

class EventLog : public tui::View {
 public:
  explicit EventLog(tui::Rect bounds);

  // A code page 866 line.
  void Add(std::string line);
  void Draw(tui::Canvas& canvas) override;

 private:
  std::deque<std::string> lines_;
};
