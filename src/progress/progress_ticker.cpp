/*
 * Restarts the step countdown and passes on the part done.
 */
#include "progress/progress_ticker.h"

bool ProgressTicker::Tell() {
  untilTelling_ = kStepsBetween;
  if (progress_ == nullptr) return true;
  const double inProduct =
      productSteps_ > 0 ? static_cast<double>(doneSteps_) / static_cast<double>(productSteps_) : 0;
  // Product 3 of 10, half done: (3 - 1 + 0.5) / 10 = 0.25.
  const double done = (product_ - 1 + inProduct) / productCount_;
  return progress_->GoOn({.Product = product_, .ProductCount = productCount_, .Done = done});
}
