// The calculations' side of PlanProgress: counts batch steps and tells the
// progress, when there is one, every kStepsBetween of them. A product's
// steps count an equal part of the plan.
#pragma once

#include "progress/plan_progress.h"

class ProgressTicker {
 public:
  static constexpr long kStepsBetween = 4096;

  ProgressTicker(PlanProgress* progress, int productCount)
      : progress_(progress), productCount_(productCount) {}

  // Product `product` begins, with `steps` batch steps; false when the
  // calculation must stop.
  bool StartProduct(int product, long steps) {
    product_ = product;
    productSteps_ = steps;
    doneSteps_ = 0;
    return Tell();
  }
  // One batch step is about to be done; false when the calculation must stop.
  bool Step() {
    const bool goOn = --untilTelling_ > 0 || Tell();
    ++doneSteps_;
    return goOn;
  }

 private:
  bool Tell();

  PlanProgress* progress_;
  int productCount_;
  int product_ = 0;
  long productSteps_ = 0;
  long doneSteps_ = 0;
  long untilTelling_ = kStepsBetween;
};
