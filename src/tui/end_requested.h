// What unwinds every running loop when the program was asked to end by a
// signal: the signal, and a text for standard error (UTF-8, may be empty)
// that the program's main prints once the terminal is restored, before it
// ends by that signal.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tui {

class EndRequested : public std::runtime_error {
 public:
  EndRequested(int signal, std::string report)
      : std::runtime_error("ended by a signal"), signal_(signal), report_(std::move(report)) {}

  int Signal() const { return signal_; }
  const std::string& Report() const { return report_; }

 private:
  int signal_;
  std::string report_;
};

}  // namespace tui
