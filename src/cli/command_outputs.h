// Where the command line puts the files of a plan: the plan's own file at
// the target, each further one beside it ("plan.csv", "plan.hours.csv"),
// none of them in its place before the whole plan succeeded.
#pragma once

#include "failure/failure.h"
#include "formats/plan_outputs.h"

class CommandOutputs : public PlanOutputs {
 public:
  // The write failure texts when the plan's own file cannot be made.
  virtual Failure Made() const = 0;
  // Puts every file made in its place; the first failure.
  virtual Failure Deliver() = 0;
};
