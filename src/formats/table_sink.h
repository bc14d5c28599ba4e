// What takes a plan's tables: one sink per output format. The plan hands it
// the names of its products and apparatus, then each table's rows in order;
// Stopped() is asked after each row, as the calculations ask their rows.
#pragma once

#include <span>
#include <string>

#include "failure/failure.h"
#include "formats/table.h"

class TableSink {
 public:
  virtual ~TableSink() = default;

  // Before the first table, once: the names (UTF-8) of products and
  // apparatus 1..N.
  virtual void Names(std::span<const std::string> productNames,
                     std::span<const std::string> apparatusNames) = 0;
  // The rows that follow are those of `table` (which outlives the sink).
  virtual void StartTable(const TableDescription& table) = 0;
  // One value per column of the table, in its order.
  virtual void Row(std::span<const Value> values) = 0;
  // The write failure texts once a write has failed; nothing before.
  virtual Failure Stopped() const = 0;
  // Ends the tables and writes what is left; the write failure texts when
  // anything could not be written.
  virtual Failure Close() = 0;
};
