// The messages of the command line on standard error: one line each, UTF-8,
// in the program's own wording, after "batchplan: " and, where it applies,
// the file and its line.
#pragma once

#include <string>
#include <string_view>

#include "failure/failure.h"
#include "messages/failure_texts.h"

// The two lines of the error box as one UTF-8 line, without the "~" marks
// that highlight parts of the box (a blank between a highlighted part and a
// name after it) and without trailing blanks.
std::string FailureLine(const ErrorTexts& texts);

// "file" or "file:line" (for a line above 0).
std::string Where(std::string_view fileUtf8, int line = 0);

// Writes "batchplan: where: message", or "batchplan: message" for an empty
// `where`, with its control characters made visible (a name from a file or
// the command line may hold any); returns kExitDataProblem, for the caller
// to return.
int Complain(std::string_view where, std::string_view messageUtf8);
int Complain(std::string_view where, const Fault& fault);
// The same with the system's reason (an errno value; none for 0) after it.
int Complain(std::string_view where, const Fault& fault, int systemError);

// A usage error, with the hint to the help; returns kExitUsage.
int UsageError(std::string_view messageUtf8);
