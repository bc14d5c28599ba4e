// A spreadsheet (Office Open XML, by libxlsxwriter): a sheet per table named
// by its title, the header of the column titles in bold and frozen, columns
// wide enough for their titles and values; numbers and dates are number
// and date cells with their full value, shown with the report's decimals.
// A table longer than a sheet goes on in sheets "Title (2)", "Title (3)"...
// The workbook is made under the plan's file name when it closes, a row at
// a time in memory and its rows meanwhile in temporary files in that file's
// folder.
#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dates/civil_date.h"
#include "dates/plan_dates.h"
#include "formats/table_sinks.h"
#include "text/cp866.h"

namespace {

// The columns a UTF-8 text takes: one for each character.
std::size_t Characters(std::string_view utf8) {
  return static_cast<std::size_t>(std::ranges::count_if(
      utf8, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// The width that the values of a kind take, in characters.
double ValueWidth(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Integer:
      return 6;
    case ColumnKind::Number:
      return 12;
    case ColumnKind::Text:
      return 16;
    case ColumnKind::DateTime:
      return 17;
  }
  return 0;
}

std::string FolderOf(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : fileName.substr(0, slash);
}

class XlsxSink : public TableSink {
 public:
  explicit XlsxSink(PlanOutputs& outputs)
      : fileName_(outputs.FileName("")),
        utf8Name_(Cp866ToUtf8(outputs.OwnFile(""))),
        temporaryFolder_(FolderOf(utf8Name_)) {
    lxw_workbook_options options = {
        .constant_memory = LXW_TRUE, .tmpdir = temporaryFolder_.data(), .use_zip64 = LXW_TRUE};
    if (!utf8Name_.empty()) workbook_ = workbook_new_opt(utf8Name_.c_str(), &options);
    if (workbook_ == nullptr) return;
    header_ = workbook_add_format(workbook_);
    format_set_bold(header_);
    dateTime_ = workbook_add_format(workbook_);
    format_set_num_format(dateTime_, "dd.mm.yyyy hh:mm");
  }
  ~XlsxSink() override {
    if (workbook_ != nullptr) workbook_close(workbook_);
  }
  XlsxSink(const XlsxSink&) = delete;
  XlsxSink& operator=(const XlsxSink&) = delete;

  void Names(std::span<const std::string> /*productNames*/,
             std::span<const std::string> /*apparatusNames*/) override {}

  void StartTable(const TableDescription& table) override {
    table_ = &table;
    sheets_ = 0;
    formats_.clear();
    for (const Column& column : table.Columns) formats_.push_back(ValueFormat(column));
    NewSheet();
  }

  void Row(std::span<const Value> values) override {
    if (sheet_ == nullptr) return;
    if (row_ == LXW_ROW_MAX) NewSheet();
    for (std::size_t k = 0; k < values.size(); ++k) {
      const auto column = static_cast<lxw_col_t>(k);
      const Value& value = values[k];
      switch (table_->Columns[k].Kind) {
        case ColumnKind::Integer:
          worksheet_write_number(sheet_, row_, column, static_cast<double>(value.Integer), nullptr);
          break;
        case ColumnKind::Number:
          worksheet_write_number(sheet_, row_, column, value.Number, formats_[k]);
          break;
        case ColumnKind::Text:
          worksheet_write_string(sheet_, row_, column, std::string(value.Text).c_str(), nullptr);
          break;
        case ColumnKind::DateTime: {
          if (value.Integer == kNoMinutes) break;
          const PlanMoment at = MomentOfMinutes(value.Integer);
          const CivilDate date = DateOfDay(at.Day);
          lxw_datetime moment = {date.Year,      date.Month,     date.Day,
                                 at.Minute / 60, at.Minute % 60, 0};
          worksheet_write_datetime(sheet_, row_, column, &moment, dateTime_);
          break;
        }
      }
    }
    ++row_;
  }

  Failure Stopped() const override {
    if (workbook_ != nullptr) return std::nullopt;
    return Fault{FaultKind::WriteFile, fileName_};
  }

  Failure Close() override {
    lxw_workbook* workbook = std::exchange(workbook_, nullptr);
    if (workbook != nullptr && workbook_close(workbook) == LXW_NO_ERROR) return std::nullopt;
    return Fault{FaultKind::WriteFile, fileName_};
  }

 private:
  lxw_format* ValueFormat(const Column& column) {
    if (workbook_ == nullptr || column.Kind != ColumnKind::Number) return nullptr;
    lxw_format* format = workbook_add_format(workbook_);
    const std::string decimals =
        column.ShownDecimals > 0
            ? "0." + std::string(static_cast<std::size_t>(column.ShownDecimals), '0')
            : "0";
    format_set_num_format(format, decimals.c_str());
    return format;
  }

  void NewSheet() {
    if (workbook_ == nullptr) return;
    ++sheets_;
    std::string name(table_->Title);
    if (sheets_ > 1) name += " (" + std::to_string(sheets_) + ")";
    sheet_ = workbook_add_worksheet(workbook_, name.c_str());
    if (sheet_ == nullptr) return;
    worksheet_freeze_panes(sheet_, 1, 0);
    for (std::size_t k = 0; k < table_->Columns.size(); ++k) {
      const Column& column = table_->Columns[k];
      const auto index = static_cast<lxw_col_t>(k);
      const double width =
          std::max(static_cast<double>(Characters(column.Title)), ValueWidth(column.Kind)) + 2;
      worksheet_set_column(sheet_, index, index, width, nullptr);
      worksheet_write_string(sheet_, 0, index, std::string(column.Title).c_str(), header_);
    }
    row_ = 1;
  }

  std::string fileName_;  // code page 866
  std::string utf8Name_;
  std::string temporaryFolder_;
  lxw_workbook* workbook_ = nullptr;
  lxw_format* header_ = nullptr;
  lxw_format* dateTime_ = nullptr;
  const TableDescription* table_ = nullptr;
  std::vector<lxw_format*> formats_;
  lxw_worksheet* sheet_ = nullptr;
  lxw_row_t row_ = 0;
  int sheets_ = 0;
};

}  // namespace

std::unique_ptr<TableSink> MakeXlsxSink(PlanOutputs& outputs, const FormatOptions& /*options*/) {
  return std::make_unique<XlsxSink>(outputs);
}
