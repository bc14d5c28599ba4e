/*
 * Turns the rows that the two plan calculations report into rows of described tables for a
 * TableSink. RepairTables and CalendarTables each build a row receiver, whose constructor hands
 * over the names and starts the first table, then run the calculation, which calls the receiver
 * back for its rows, and finally close the sink. The calendar and the presence of durations are
 * looked at once per plan; they pick the form of the table and also the optional values of each
 * row. The two must agree, since a sink matches values to columns by position.
 */
#include "formats/plan_tables.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/calendar_plan.h"
#include "calendar/calendar_rows.h"
#include "dates/plan_dates.h"
#include "formats/script_text.h"
#include "schedule/repair_rows.h"
#include "schedule/repair_schedule.h"
#include "schedule/repair_waits.h"

namespace {

// The order here is the order in which EventRow adds its values. A column moved or added here
// needs the same change there, as nothing compares the two lists.
constexpr Column kEventColumns[] = {
    {"N апп.", "Apparatus", ColumnKind::Integer},
    {"НАЗ. АПП.", "ApparatusName", ColumnKind::Text},
    {"N прод.", "Product", ColumnKind::Integer},
    {"НАЗВ.  ПРОДУКТА", "ProductName", ColumnKind::Text},
    {"N п/т", "Batch", ColumnKind::Integer},
    {"НАРАБОТ.", "RunHours", ColumnKind::Number, 2},
    {"РЕМ.", "Event", ColumnKind::Text},
    {"ВЫХ.ПАРТ", "ReleaseTime", ColumnKind::Number, 2},
    {"СУТКИ", "ReleaseDay", ColumnKind::Number, 1},
};
// Of a plant with a calendar:
constexpr Column kDatedEventColumns[] = {
    {"ДАТА ВЫХ.ПАРТ (местное время)", "ReleaseDateTime", ColumnKind::DateTime},
};
// Of a plant whose repairs take time:
constexpr Column kTimedEventColumns[] = {
    {"ДЛИТ. (ч)", "Duration", ColumnKind::Number, 2},
};

constexpr Column kRunHoursColumns[] = {
    {"N апп.", "Apparatus", ColumnKind::Integer},
    {"НАЗ. АПП.", "ApparatusName", ColumnKind::Text},
    {"НАРАБОТКА", "RunHours", ColumnKind::Number, 2},
};
// This table has no dated columns: it holds totals for each apparatus, not moments in time.
constexpr Column kTimedRunHoursColumns[] = {
    {"ПРОСТОЙ (ч)", "Downtime", ColumnKind::Number, 2},
};

constexpr Column kBatchColumns[] = {
    {"N прод.", "Product", ColumnKind::Integer},
    {"НАЗВ.  ПРОДУКТА", "ProductName", ColumnKind::Text},
    {"N п/т", "Batch", ColumnKind::Integer},
    {"ВХ. ПАРТ", "LoadTime", ColumnKind::Number, 2},
    {"СУТ-ВХ", "LoadDay", ColumnKind::Number, 1},
    {"ВЫХ.ПАРТ", "ReleaseTime", ColumnKind::Number, 2},
    {"СУТ-ВЫХ", "ReleaseDay", ColumnKind::Number, 1},
};
constexpr Column kDatedBatchColumns[] = {
    {"ДАТА ВХ. ПАРТ (местное время)", "LoadDateTime", ColumnKind::DateTime},
    {"ДАТА ВЫХ.ПАРТ (местное время)", "ReleaseDateTime", ColumnKind::DateTime},
};
constexpr Column kTimedBatchColumns[] = {
    {"ОЖИД. (ч)", "Wait", ColumnKind::Number, 2},
};

// The forms of one table: its own columns, then those of a dated plan, then
// those of a plan whose repairs take time, as the plant has them.
class TableForms {
 public:
  // The form's number is a pair of bits: 0 is plain, 1 dated, 2 timed and 3 both. For the events,
  // form 3 has the 9 own columns, then the date, then the duration, 11 in all.
  TableForms(TableDescription own, std::span<const Column> dated, std::span<const Column> timed) {
    for (std::size_t form = 0; form < kForms; ++form) {
      std::vector<Column>& columns = columns_[form];
      columns.assign(own.Columns.begin(), own.Columns.end());
      if ((form & kDated) != 0) columns.insert(columns.end(), dated.begin(), dated.end());
      if ((form & kTimed) != 0) columns.insert(columns.end(), timed.begin(), timed.end());
      tables_[form] = own;
      // Set only after the inserts: the description merely views the vector's storage, which an
      // insert may move.
      tables_[form].Columns = columns;
    }
  }
  // A copy's descriptions would still view the columns of the object it was copied from.
  TableForms(const TableForms&) = delete;
  TableForms& operator=(const TableForms&) = delete;

  const TableDescription& Of(bool dated, bool timed) const {
    return tables_[(dated ? kDated : 0) | (timed ? kTimed : 0)];
  }

 private:
  static constexpr std::size_t kDated = 1, kTimed = 2, kForms = 4;
  std::array<std::vector<Column>, kForms> columns_;
  std::array<TableDescription, kForms> tables_;
};

// Built on the first call and kept until the program ends, since a sink may hold on to the
// description for as long as it lives.
const TableForms& EventTables() {
  static const TableForms forms({"Events", "События", "", kEventColumns}, kDatedEventColumns,
                                kTimedEventColumns);
  return forms;
}
const TableForms& RunHoursAfterTables() {
  static const TableForms forms(
      {"RunHoursAfter", "Наработка после плана", ".hours", kRunHoursColumns}, {},
      kTimedRunHoursColumns);
  return forms;
}
const TableForms& BatchTables() {
  static const TableForms forms({"Batches", "Партии", "", kBatchColumns}, kDatedBatchColumns,
                                kTimedBatchColumns);
  return forms;
}

// A row's values in column order, each set in its cell where it stays (a
// cell made aside and copied in, or a row's cells cleared at once, costs
// more than the rest of the row). One for all the rows of a table.
class RowValues {
 public:
  // A new row: its cells are set next.
  RowValues& Start() {
    // Clearing keeps the capacity, so the rows after the first reuse the same storage.
    values_.clear();
    return *this;
  }
  RowValues& Integer(long value) {
    values_.emplace_back().Integer = value;
    return *this;
  }
  RowValues& Number(Real value) {
    values_.emplace_back().Number = value;
    return *this;
  }
  // Only a view is stored, so the text must stay in place until the row has been handed to the
  // sink.
  RowValues& Text(std::string_view value) {
    values_.emplace_back().Text = value;
    return *this;
  }
  // Dates travel in the Integer member. The separate name tells the reader that the cell belongs
  // to a DateTime column.
  RowValues& Minutes(long value) {
    values_.emplace_back().Integer = value;
    return *this;
  }
  std::span<const Value> All() const { return values_; }

 private:
  std::vector<Value> values_;
};

// The names of entries 1..count as scripts take them.
template <typename Names>
std::vector<std::string> TrimmedNames(const Names& names, int count) {
  // The plant's lists count from 1 and the vector from 0, so entry k lands at k - 1. Product and
  // Apparatus undo this shift.
  std::vector<std::string> list;
  for (int k = 1; k <= count; ++k) list.push_back(ScriptName(names[k]));
  return list;
}

// The plant's names, handed to the sink once and to each row from here.
class PlantNames {
 public:
  // The lists are not changed after this, so the views given to rows keep their addresses. Sinks
  // that recognise a repeated name by its address, as LastFields does, depend on that.
  PlantNames(const PlantData& plant, TableSink& sink)
      : products_(TrimmedNames(plant.ProductNames, plant.ProductCount)),
        apparatus_(TrimmedNames(plant.ApparatusNames, plant.ApparatusCount)) {
    sink.Names(products_, apparatus_);
  }
  std::string_view Product(int product) const {
    return products_[static_cast<std::size_t>(product - 1)];
  }
  std::string_view Apparatus(int apparatus) const {
    return apparatus_[static_cast<std::size_t>(apparatus - 1)];
  }

 private:
  std::vector<std::string> products_;
  std::vector<std::string> apparatus_;
};

// The plan's dates, for a plant with a calendar (which must date its daily
// fund).
class RowDates {
 public:
  explicit RowDates(const PlantData& plant) {
    if (plant.Calendar) dates_.emplace(*plant.Calendar, plant.DailyFund);
  }
  bool Dated() const { return dates_.has_value(); }
  // Call only when Dated() is true; without a calendar there is no PlanDates to ask.
  long MinutesAt(Real hour) { return dates_->MinutesAt(hour); }

 private:
  std::optional<PlanDates> dates_;
};

// Receives the repair calculation's callbacks. Event rows go straight to the sink as they come,
// and the second table follows when the plan is complete.
class RepairTableRows : public RepairRows {
 public:
  // names_ is declared first and so is built first: its constructor calls the sink's Names, which
  // has to come before StartTable.
  RepairTableRows(const PlantData& plant, TableSink& sink)
      : names_(plant, sink), dates_(plant), timed_(AnyDuration(plant)), sink_(sink) {
    sink_.StartTable(EventTables().Of(dates_.Dated(), timed_));
  }

  void StartProduct(int /*product*/) override {}
  void StartEventRows(int /*apparatus*/, int /*product*/) override {}
  void EventRow(const RepairEventRow& row) override {
    RowValues& values = values_.Start();
    values.Integer(row.Apparatus)
        .Text(names_.Apparatus(row.Apparatus))
        .Integer(row.Product)
        .Text(names_.Product(row.Product))
        .Integer(row.Batch)
        .Number(row.RunHours)
        .Text(RepairEventCode(row.Event))
        .Number(row.ReleaseTime)
        .Number(row.ReleaseDay);
    // The date goes before the duration, the order in which TableForms appends the optional
    // columns.
    if (dates_.Dated()) values.Minutes(dates_.MinutesAt(row.ReleaseTime));
    if (timed_) values.Number(row.Duration);
    sink_.Row(values.All());
  }
  // Only the address is kept, so the waits must still exist when PlanComplete reads the downtimes.
  void RepairsTookTime(const RepairWaits& waits) override { waits_ = &waits; }
  // Starting another table ends the events, so no event row may follow. The running hours are read
  // from the plant only now, when the calculation has advanced them.
  void PlanComplete(const PlantData& plant) override {
    sink_.StartTable(RunHoursAfterTables().Of(false, timed_));
    for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
      RowValues& values = values_.Start();
      values.Integer(apparatus)
          .Text(names_.Apparatus(apparatus))
          .Number(plant.Apparatus[apparatus].RunHours);
      // Without a call to RepairsTookTime there are no waits to ask, and the downtime is written
      // as 0 so that the column still has its value.
      if (timed_) values.Number(waits_ != nullptr ? waits_->Downtime(apparatus) : 0);
      sink_.Row(values.All());
    }
  }
  // Passes the sink's write failure back to the calculation, which can then stop early.
  Failure Stopped() const override { return sink_.Stopped(); }

 private:
  PlantNames names_;
  RowDates dates_;
  bool timed_;
  const RepairWaits* waits_ = nullptr;
  TableSink& sink_;
  RowValues values_;
};

// The calendar plan's counterpart of RepairTableRows, with a single table and so nothing to do at
// the plan's end.
class CalendarTableRows : public CalendarRows {
 public:
  CalendarTableRows(const PlantData& plant, TableSink& sink)
      : names_(plant, sink), dates_(plant), timed_(AnyDuration(plant)), sink_(sink) {
    sink_.StartTable(BatchTables().Of(dates_.Dated(), timed_));
  }

  void StartProduct(int /*product*/) override {}
  void BatchRow(const CalendarBatchRow& row) override {
    RowValues& values = values_.Start();
    values.Integer(row.Product)
        .Text(names_.Product(row.Product))
        .Integer(row.Batch)
        .Number(row.LoadTime)
        .Number(row.LoadDay)
        .Number(row.ReleaseTime)
        .Number(row.ReleaseDay);
    // Load comes before release, as in the dated columns. With a calendar and durations a row has
    // 7 + 2 + 1 = 10 values.
    if (dates_.Dated())
      values.Minutes(dates_.MinutesAt(row.LoadTime)).Minutes(dates_.MinutesAt(row.ReleaseTime));
    if (timed_) values.Number(row.Wait);
    sink_.Row(values.All());
  }
  Failure Stopped() const override { return sink_.Stopped(); }

 private:
  PlantNames names_;
  RowDates dates_;
  bool timed_;
  TableSink& sink_;
  RowValues values_;
};

}  // namespace

Failure RepairTables(PlantData& plant, TableSink& sink) {
  RepairTableRows rows(plant, sink);
  const Failure failure = PlanRepairs(plant, rows);
  // The sink is closed even when the plan failed, so that the tables already begun are ended. The
  // plan's own failure is reported first, and the closing's only if the plan had none.
  const Failure closed = sink.Close();
  return failure ? failure : closed;
}

// Same order as RepairTables, but the plant is only read: this plan does not advance its running
// hours.
Failure CalendarTables(const PlantData& plant, TableSink& sink) {
  CalendarTableRows rows(plant, sink);
  const Failure failure = PlanCalendar(plant, rows);
  const Failure closed = sink.Close();
  return failure ? failure : closed;
}
