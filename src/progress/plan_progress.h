// How far a calculation has got, told to whoever shows it (the progress
// window), who may ask it to stop. The calculations tell it at the start of
// each product and every few thousand batch steps, so that it costs nothing
// measurable and a stop takes effect at once.
#pragma once

struct PlanPosition {
  int Product = 0;  // 1..ProductCount, the product being planned
  int ProductCount = 0;
  double Done = 0;       // the part of the whole plan done, 0..1
  bool Writing = false;  // the plan is made; its report goes to the disk
};

class PlanProgress {
 public:
  virtual ~PlanProgress() = default;
  // False when the calculation must stop where it stands.
  virtual bool GoOn(const PlanPosition& position) = 0;
};

// Passes the positions on to a progress, when there is one, and remembers
// whether it asked to stop: from then on it answers no itself.
class NotedProgress : public PlanProgress {
 public:
  explicit NotedProgress(PlanProgress* progress) : progress_(progress) {}

  bool GoOn(const PlanPosition& position) override {
    if (!stopped_ && progress_ != nullptr && !progress_->GoOn(position)) stopped_ = true;
    return !stopped_;
  }
  bool Stopped() const { return stopped_; }

 private:
  PlanProgress* progress_;
  bool stopped_ = false;
};
