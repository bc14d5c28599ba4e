// JSON, every table in one document:
//   {"ProductNames": [...],
//   "ApparatusNames": [...],
//   "Events": [
//   {"Apparatus":1,...},
//   ...
//   ],
//   "RunHoursAfter": [{...},{...}]}
// a member per table named by the table: the first, long one a row object
// per line, those after it (short) on one line each. Written straight into
// blocks, the strings and numbers by json_text.h.
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/block_output.h"
#include "formats/iso_moments.h"
#include "formats/json_text.h"
#include "formats/last_fields.h"
#include "formats/put_bytes.h"
#include "formats/table_sinks.h"
#include "formats/value_chars.h"

namespace {

// Takes the worst-case room, then cuts to what was written: "ab" gets 14 bytes and keeps 4.
std::string JsonString(std::string_view utf8) {
  std::string text(JsonStringRoom(utf8), ' ');
  text.resize(static_cast<std::size_t>(PutJsonString(text.data(), utf8) - text.data()));
  return text;
}

std::string JsonArray(std::span<const std::string> names) {
  std::string text = "[";
  for (const std::string& name : names) {
    // A size of 1 means only the bracket is there, so the first name gets no comma and an empty
    // list gives "[]".
    if (text.size() > 1) text += ',';
    text += JsonString(name);
  }
  return text + "]";
}

// Names opens the document's brace, so it has to come before the tables; StartTable closes the
// table before it, and Close ends the last one and the document. Without a destination output_
// stays empty: rows and text are dropped, and Stopped and Close report a write fault.
class JsonSink : public TableSink {
 public:
  explicit JsonSink(PlanOutputs& outputs) : fileName_(outputs.FileName("")) {
    if (BlockDestination* destination = outputs.Destination("")) output_.emplace(*destination);
  }

  void Names(std::span<const std::string> productNames,
             std::span<const std::string> apparatusNames) override {
    Write("{\"ProductNames\": " + JsonArray(productNames) +
          ",\n\"ApparatusNames\": " + JsonArray(apparatusNames) + ",\n");
  }

  void StartTable(const TableDescription& table) override {
    if (tables_ != 0) Write(EndOfTable() + ",\n");
    ++tables_;
    Write(JsonString(table.Name) + ": [");
    // What goes before the table's first row; Row then changes it to the form with a comma, so no
    // comma trails the last row.
    rowStart_ = tables_ == 1 ? "\n" : "";
    members_.clear();
    fixedRoom_ = 0;
    for (const Column& column : table.Columns) {
      // The brace or comma is made part of the member's name here, once per table, so that Row
      // only copies it before each value.
      std::string member = members_.empty() ? "{" : ",";
      member += JsonString(column.Name);
      member += ':';
      members_.push_back(std::move(member));
      fixedRoom_ += members_.back().size() + kJsonNumberRoom;
    }
    // Only the address is kept, so the description must outlive the table's rows.
    table_ = &table;
    lastFields_.Reset(table.Columns.size());
  }

  void Row(std::span<const Value> values) override {
    if (!output_) return;
    // The 8 spare bytes cover the row's start (at most 2) and its closing brace.
    std::size_t room = fixedRoom_ + 8;
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (table_->Columns[k].Kind == ColumnKind::Text) room += JsonStringRoom(values[k].Text);
    }
    char* out = PutBytes(output_->Room(room), rowStart_);
    for (std::size_t k = 0; k < values.size(); ++k) {
      out = PutBytes(out, members_[k]);
      out = PutValue(out, k, values[k]);
    }
    *out++ = '}';
    output_->Commit(out);
    rowStart_ = tables_ == 1 ? ",\n" : ",";
  }

  Failure Stopped() const override {
    // A missing output counts as a failure too.
    if (output_ && !output_->Failed()) return std::nullopt;
    return Fault{FaultKind::WriteFile, fileName_};
  }

  Failure Close() override {
    if (tables_ != 0) Write(EndOfTable());
    Write("}\n");
    // The last block is written only by Finish, so success is not known before it returns.
    if (output_ && output_->Finish()) return std::nullopt;
    return Fault{FaultKind::WriteFile, fileName_};
  }

 private:
  // The first table's bracket gets its own line, also when it had no rows.
  std::string EndOfTable() const { return tables_ == 1 ? "\n]" : "]"; }

  void Write(std::string_view bytes) {
    if (output_) output_->Write(bytes);
  }

  char* PutValue(char* out, std::size_t k, const Value& value) {
    switch (table_->Columns[k].Kind) {
      case ColumnKind::Integer:
        return std::to_chars(out, out + kJsonNumberRoom, value.Integer).ptr;
      case ColumnKind::Number:
        return PutJsonNumber(out, value.Number);
      case ColumnKind::Text:
        return PutBytes(
            out, lastFields_.Field(k, value.Text, [](std::string_view text, std::string& field) {
              field = JsonString(text);
            }));
      case ColumnKind::DateTime:
        *out++ = '"';
        // A missing moment becomes an empty string, as Put must not be given kNoMinutes.
        if (value.Integer != kNoMinutes) out = moments_.Put(out, value.Integer);
        *out++ = '"';
        return out;
    }
    return out;
  }

  std::string fileName_;
  std::optional<BlockOutput> output_;
  // Tables started so far: 1 selects the layout of a row per line, 0 tells Close that no bracket
  // is open.
  int tables_ = 0;
  const TableDescription* table_ = nullptr;
  std::vector<std::string> members_;  // "{\"Name\":" and ",\"Name\":"
  // A row's room without its texts: a first column "Apparatus" adds 13 bytes of name and 32 of
  // value, 45 in all.
  std::size_t fixedRoom_ = 0;
  // Views string literals only, so nothing has to own the bytes.
  std::string_view rowStart_;
  IsoMoments moments_;
  LastFields lastFields_;
};

}  // namespace

std::unique_ptr<TableSink> MakeJsonSink(PlanOutputs& outputs, const FormatOptions& /*options*/) {
  return std::make_unique<JsonSink>(outputs);
}
