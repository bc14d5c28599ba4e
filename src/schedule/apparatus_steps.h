// The repair calculation's count for one apparatus over the batches of one
// product: each batch adds its working time to the running hours (of every
// batch, or of the unit's batches in turn), and at most one event falls due
// per batch, the first threshold not yet accounted that the hours reached.
// Both the report and the waits of a plan count with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "numbers/number_text.h"
#include "plant/plant_data.h"
#include "schedule/repair_checks.h"
#include "schedule/repair_rows.h"

class ApparatusSteps {
 public:
  // For `product`, after the apparatus passed CheckRepairIntervals. The
  // thresholds accounted are counted afresh from the running hours, so
  // thresholds left unreported at the end of the product before are dropped.
  ApparatusSteps(ApparatusRecord& record, int product)
      : record_(record), mode_(WorkModeOf(record)), workTime_(record.WorkTime[product]) {
    if (record.ServiceInterval != 0) {
      servicesPerPeriod_ = record.RepairPeriod / record.ServiceInterval;
      done_ = QuotientWholePart(record.RunHours / record.ServiceInterval);
    } else {
      done_ = QuotientWholePart(record.RunHours / record.RepairPeriod);
    }
    periodsPerCycle_ = record.RepairCycle / record.RepairPeriod;
    interval_ = record.ServiceInterval != 0 ? record.ServiceInterval : record.RepairPeriod;
    threshold_ = (done_ + 1) * interval_;
  }

  WorkMode Mode() const { return mode_; }

  // Batch `batch` (1, 2, ... in order) adds its hours; the event due after
  // it, not yet applied. A unit of a rotation must have passed
  // CheckStageUnits.
  std::optional<RepairEvent> Step(int batch) {
    if (mode_ == WorkMode::None) return std::nullopt;
    if (mode_ == WorkMode::EveryBatch) {
      record_.RunHours += workTime_;
    } else {
      if (rotationPosition_ == record_.BatchNumber) record_.RunHours += workTime_;
      rotationPosition_ = IsWholeQuotient(batch / record_.StageUnits)
                              ? std::int16_t{1}
                              : static_cast<std::int16_t>(rotationPosition_ + 1);
    }
    if (record_.RunHours < threshold_) return std::nullopt;
    return KindOf(done_ + 1);
  }

  // The event is accounted; a capital repair resets the running hours.
  void Apply(RepairEvent event) {
    if (event == RepairEvent::CapitalRepair) {
      done_ = 0;
      record_.RunHours = 0;
    } else {
      done_ += 1;
    }
    threshold_ = (done_ + 1) * interval_;
  }

 private:
  // The kind of the event at threshold `next` (1, 2, ... since the last
  // capital repair). It depends on `next` alone, and the thresholds of a
  // cycle come round again after each capital repair: the kinds of the
  // first thresholds are kept once worked out.
  RepairEvent KindOf(Real next) {
    if (!(next >= 1 && next < static_cast<Real>(kKnownKinds))) return WorkOutKind(next);
    std::int8_t& known = knownKinds_[static_cast<std::size_t>(next)];
    if (known < 0) known = static_cast<std::int8_t>(WorkOutKind(next));
    return static_cast<RepairEvent>(known);
  }

  RepairEvent WorkOutKind(Real next) const {
    if (record_.ServiceInterval != 0) {
      if (!IsWholeQuotient(next / servicesPerPeriod_)) return RepairEvent::Service;
      if (!IsWholeQuotient(next / (periodsPerCycle_ * servicesPerPeriod_))) {
        return RepairEvent::CurrentRepair;
      }
      return RepairEvent::CapitalRepair;
    }
    if (!IsWholeQuotient(next / periodsPerCycle_)) return RepairEvent::CurrentRepair;
    return RepairEvent::CapitalRepair;
  }

  static constexpr std::size_t kKnownKinds = 256;
  static std::array<std::int8_t, kKnownKinds> MakeUnknown() {
    std::array<std::int8_t, kKnownKinds> kinds{};
    kinds.fill(-1);
    return kinds;
  }

  ApparatusRecord& record_;
  WorkMode mode_;
  Real workTime_;
  Real servicesPerPeriod_ = 0;
  Real periodsPerCycle_ = 0;
  // Thresholds are maintenance intervals when the apparatus has services,
  // else repair periods: those accounted, and the running hours of the next
  // (reached when equal).
  Real interval_ = 0;
  Real done_ = 0;
  Real threshold_ = 0;
  std::array<std::int8_t, kKnownKinds> knownKinds_ = MakeUnknown();
  // Place of the current batch in the turn of a rotation unit.
  std::int16_t rotationPosition_ = 1;
};
