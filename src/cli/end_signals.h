// SIGINT, SIGTERM and SIGHUP on the command line. While nothing is being
// written aside they end the program at once, as by default. While a
// result is being made aside beside its target (a Deferral lives), they are
// only recorded: the calculation stops at its next step, the aside file is
// removed, nothing takes the target's name, and the program then ends by
// the signal (status 128 + n).
#pragma once

#include "progress/plan_progress.h"

class EndSignals {
 public:
  // Installs the handlers; once, before the command runs.
  static void Catch();
  // An end signal came while a deferral lived.
  static bool Received();

  // Holds the end signals back for its life; the last one to go ends the
  // program by a signal that came meanwhile.
  class Deferral {
   public:
    Deferral();
    ~Deferral();
    Deferral(const Deferral&) = delete;
    Deferral& operator=(const Deferral&) = delete;
  };
};

// The progress of a calculation on the command line: it shows nothing and
// stops the calculation once an end signal came.
class StopOnEndSignal : public PlanProgress {
 public:
  bool GoOn(const PlanPosition& /*position*/) override { return !EndSignals::Received(); }
};

// `plan` (a calculation taking its rows and a progress) run with a
// StopOnEndSignal as its progress, whatever progress it is given.
template <typename Plan>
auto StoppedByEndSignals(Plan plan) {
  return [plan](auto& plant, auto& rows, PlanProgress* /*progress*/) {
    StopOnEndSignal stop;
    return plan(plant, rows, &stop);
  };
}
