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

namespace {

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
    // Of a plant with a calendar:
    {"ДАТА ВЫХ.ПАРТ (местное время)", "ReleaseDateTime", ColumnKind::DateTime},
};
constexpr std::size_t kUndatedEventColumns = 9;

constexpr Column kRunHoursColumns[] = {
    {"N апп.", "Apparatus", ColumnKind::Integer},
    {"НАЗ. АПП.", "ApparatusName", ColumnKind::Text},
    {"НАРАБОТКА", "RunHours", ColumnKind::Number, 2},
};

constexpr Column kBatchColumns[] = {
    {"N прод.", "Product", ColumnKind::Integer},
    {"НАЗВ.  ПРОДУКТА", "ProductName", ColumnKind::Text},
    {"N п/т", "Batch", ColumnKind::Integer},
    {"ВХ. ПАРТ", "LoadTime", ColumnKind::Number, 2},
    {"СУТ-ВХ", "LoadDay", ColumnKind::Number, 1},
    {"ВЫХ.ПАРТ", "ReleaseTime", ColumnKind::Number, 2},
    {"СУТ-ВЫХ", "ReleaseDay", ColumnKind::Number, 1},
    // Of a plant with a calendar:
    {"ДАТА ВХ. ПАРТ (местное время)", "LoadDateTime", ColumnKind::DateTime},
    {"ДАТА ВЫХ.ПАРТ (местное время)", "ReleaseDateTime", ColumnKind::DateTime},
};
constexpr std::size_t kUndatedBatchColumns = 7;

// The names of entries 1..count as scripts take them.
template <typename Names>
std::vector<std::string> TrimmedNames(const Names& names, int count) {
  std::vector<std::string> list;
  for (int k = 1; k <= count; ++k) list.push_back(ScriptName(names[k]));
  return list;
}

// The plant's names, handed to the sink once and to each row from here.
class PlantNames {
 public:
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

Value Integer(long value) {
  Value cell;
  cell.Integer = value;
  return cell;
}
Value Number(Real value) {
  Value cell;
  cell.Number = value;
  return cell;
}
Value Text(std::string_view value) {
  Value cell;
  cell.Text = value;
  return cell;
}

// The plan's dates, for a plant with a calendar (which must date its daily
// fund).
class RowDates {
 public:
  explicit RowDates(const PlantData& plant) {
    if (plant.Calendar) dates_.emplace(*plant.Calendar, plant.DailyFund);
  }
  bool Dated() const { return dates_.has_value(); }
  Value At(Real hour) {
    Value cell;
    cell.Moment = dates_->At(hour);
    return cell;
  }

 private:
  std::optional<PlanDates> dates_;
};

class RepairTableRows : public RepairRows {
 public:
  RepairTableRows(const PlantData& plant, TableSink& sink)
      : names_(plant, sink), dates_(plant), sink_(sink) {
    sink_.StartTable(dates_.Dated() ? kDatedEventTable : kEventTable);
  }

  void StartProduct(int /*product*/) override {}
  void StartEventRows(int /*apparatus*/, int /*product*/) override {}
  void EventRow(const RepairEventRow& row) override {
    const std::array<Value, std::size(kEventColumns)> values = {
        Integer(row.Apparatus),
        Text(names_.Apparatus(row.Apparatus)),
        Integer(row.Product),
        Text(names_.Product(row.Product)),
        Integer(row.Batch),
        Number(row.RunHours),
        Text(RepairEventCode(row.Event)),
        Number(row.ReleaseTime),
        Number(row.ReleaseDay),
        dates_.Dated() ? dates_.At(row.ReleaseTime) : Value{},
    };
    sink_.Row(std::span(values).first(dates_.Dated() ? values.size() : kUndatedEventColumns));
  }
  void PlanComplete(const PlantData& plant) override {
    sink_.StartTable(kRunHoursAfterTable);
    for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
      const std::array<Value, std::size(kRunHoursColumns)> values = {
          Integer(apparatus),
          Text(names_.Apparatus(apparatus)),
          Number(plant.Apparatus[apparatus].RunHours),
      };
      sink_.Row(values);
    }
  }
  Failure Stopped() const override { return sink_.Stopped(); }

 private:
  PlantNames names_;
  RowDates dates_;
  TableSink& sink_;
};

class CalendarTableRows : public CalendarRows {
 public:
  CalendarTableRows(const PlantData& plant, TableSink& sink)
      : names_(plant, sink), dates_(plant), sink_(sink) {
    sink_.StartTable(dates_.Dated() ? kDatedBatchTable : kBatchTable);
  }

  void StartProduct(int /*product*/) override {}
  void BatchRow(const CalendarBatchRow& row) override {
    const bool dated = dates_.Dated();
    const std::array<Value, std::size(kBatchColumns)> values = {
        Integer(row.Product),
        Text(names_.Product(row.Product)),
        Integer(row.Batch),
        Number(row.LoadTime),
        Number(row.LoadDay),
        Number(row.ReleaseTime),
        Number(row.ReleaseDay),
        dated ? dates_.At(row.LoadTime) : Value{},
        dated ? dates_.At(row.ReleaseTime) : Value{},
    };
    sink_.Row(std::span(values).first(dated ? values.size() : kUndatedBatchColumns));
  }
  Failure Stopped() const override { return sink_.Stopped(); }

 private:
  PlantNames names_;
  RowDates dates_;
  TableSink& sink_;
};

}  // namespace

const TableDescription kEventTable = {"Events", "События", "",
                                      std::span(kEventColumns).first(kUndatedEventColumns)};
const TableDescription kDatedEventTable = {"Events", "События", "", kEventColumns};
const TableDescription kRunHoursAfterTable = {"RunHoursAfter", "Наработка после плана", ".hours",
                                              kRunHoursColumns};
const TableDescription kBatchTable = {"Batches", "Партии", "",
                                      std::span(kBatchColumns).first(kUndatedBatchColumns)};
const TableDescription kDatedBatchTable = {"Batches", "Партии", "", kBatchColumns};

Failure RepairTables(PlantData& plant, TableSink& sink) {
  RepairTableRows rows(plant, sink);
  const Failure failure = PlanRepairs(plant, rows);
  const Failure closed = sink.Close();
  return failure ? failure : closed;
}

Failure CalendarTables(const PlantData& plant, TableSink& sink) {
  CalendarTableRows rows(plant, sink);
  const Failure failure = PlanCalendar(plant, rows);
  const Failure closed = sink.Close();
  return failure ? failure : closed;
}
