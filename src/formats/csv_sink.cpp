// CSV (RFC 4180), one table a file: the plan's first table in the plan's
// file, each further one in a file beside it named with the table's suffix
// (none where the plan goes to standard output). A header of the column
// titles, then a record per row, each ended by CR LF; a field holding the
// separator, a quote or a line break enclosed in quotes with its quotes
// doubled; numbers with their full value.
#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/block_output.h"
#include "formats/csv_field.h"
#include "formats/iso_moments.h"
#include "formats/last_fields.h"
#include "formats/put_bytes.h"
#include "formats/table_sinks.h"
#include "formats/value_chars.h"

namespace {

class CsvSink : public TableSink {
 public:
  CsvSink(PlanOutputs& outputs, const FormatOptions& options)
      : outputs_(outputs),
        separator_(options.DecimalComma ? ';' : ','),
        decimalComma_(options.DecimalComma) {}

  void Names(std::span<const std::string> /*productNames*/,
             std::span<const std::string> /*apparatusNames*/) override {}

  void StartTable(const TableDescription& table) override {
    if (Failure failure = EndTable()) failure_ = failure;
    fileName_ = outputs_.FileName(table.FileSuffix);
    BlockDestination* destination = outputs_.Destination(table.FileSuffix);
    if (destination == nullptr) return;
    output_.emplace(*destination);
    table_ = &table;
    lastFields_.Reset(table.Columns.size());
    fixedRoom_ = 2;
    textColumns_.clear();
    std::string header;
    for (const Column& column : table.Columns) {
      if (!header.empty()) header += separator_;
      AppendField(header, column.Title);
      if (column.Kind == ColumnKind::Text)
        textColumns_.push_back(static_cast<std::size_t>(&column - table.Columns.data()));
      fixedRoom_ += column.Kind == ColumnKind::Text ? 1 : 1 + std::size_t{kValueCharsRoom};
    }
    header += "\r\n";
    output_->Write(header);
  }

  void Row(std::span<const Value> values) override {
    if (!output_) return;
    std::size_t room = fixedRoom_;
    for (const std::size_t k : textColumns_) room += CsvFieldRoom(values[k].Text);
    char* out = output_->Room(room);
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (k != 0) *out++ = separator_;
      out = PutField(out, k, values[k]);
    }
    out[0] = '\r';
    out[1] = '\n';
    output_->Commit(out + 2);
  }

  Failure Stopped() const override {
    if (failure_) return failure_;
    if (output_ && output_->Failed()) return Fault{FaultKind::WriteFile, fileName_};
    return std::nullopt;
  }

  Failure Close() override {
    const Failure ended = EndTable();
    return failure_ ? failure_ : ended;
  }

 private:
  Failure EndTable() {
    if (!output_) return std::nullopt;
    const bool written = output_->Finish();
    output_.reset();
    if (written) return std::nullopt;
    return Fault{FaultKind::WriteFile, fileName_};
  }

  void AppendField(std::string& out, std::string_view text) const {
    std::string field(CsvFieldRoom(text), ' ');
    field.resize(static_cast<std::size_t>(PutText(field.data(), text) - field.data()));
    out += field;
  }

  char* PutText(char* out, std::string_view text) const {
    return PutCsvField(out, text, separator_);
  }

  char* PutField(char* out, std::size_t k, const Value& value) {
    switch (table_->Columns[k].Kind) {
      case ColumnKind::Integer:
        return std::to_chars(out, out + kValueCharsRoom, value.Integer).ptr;
      case ColumnKind::Number: {
        char* end = PutShortestNumber(out, value.Number);
        if (decimalComma_) std::replace(out, end, '.', ',');
        return end;
      }
      case ColumnKind::Text:
        return PutBytes(out, lastFields_.Field(k, value.Text,
                                               [this](std::string_view text, std::string& field) {
                                                 AppendField(field, text);
                                               }));
      case ColumnKind::DateTime:
        return value.Integer != kNoMinutes ? moments_.Put(out, value.Integer) : out;
    }
    return out;
  }

  PlanOutputs& outputs_;
  char separator_;
  bool decimalComma_;
  const TableDescription* table_ = nullptr;
  // Room for a row but for its texts, and the columns of texts.
  std::size_t fixedRoom_ = 0;
  std::vector<std::size_t> textColumns_;
  std::string fileName_;
  std::optional<BlockOutput> output_;
  Failure failure_;
  IsoMoments moments_;
  LastFields lastFields_;
};

}  // namespace

std::unique_ptr<TableSink> MakeCsvSink(PlanOutputs& outputs, const FormatOptions& options) {
  return std::make_unique<CsvSink>(outputs, options);
}
