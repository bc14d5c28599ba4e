// The sinks of the table formats, one file each, made for the format table
// (output_formats.cpp).
#pragma once

#include <memory>

#include "formats/plan_outputs.h"
#include "formats/table_sink.h"

// What the command line may ask of a table format.
struct FormatOptions {
  // Fields separated by semicolons, numbers with a decimal comma (for
  // spreadsheets with Russian settings).
  bool DecimalComma = false;
};

std::unique_ptr<TableSink> MakeCsvSink(PlanOutputs& outputs, const FormatOptions& options);
std::unique_ptr<TableSink> MakeJsonSink(PlanOutputs& outputs, const FormatOptions& options);
std::unique_ptr<TableSink> MakeXlsxSink(PlanOutputs& outputs, const FormatOptions& options);
