#include "cli/diagnostics.h"

#include <cstdio>

#include "cli/exit_status.h"
#include "cli/standard_streams.h"
#include "text/cp866.h"

std::string FailureLine(const ErrorTexts& texts) {
  std::string line = texts.Line1;
  if (!texts.Line2.empty()) line += ' ' + texts.Line2;
  std::erase(line, '~');
  while (!line.empty() && line.back() == ' ') line.pop_back();
  if (!texts.Line3.empty()) line += ": " + texts.Line3;
  return Cp866ToUtf8(line);
}

std::string Where(std::string_view fileUtf8, int line) {
  std::string where(fileUtf8);
  if (line > 0) where += ':' + std::to_string(line);
  return where;
}

int Complain(std::string_view where, std::string_view messageUtf8) {
  std::string text = "batchplan: ";
  if (!where.empty()) text.append(where).append(": ");
  text.append(messageUtf8);
  WriteErrorLine(text);
  return kExitDataProblem;
}

int Complain(std::string_view where, const Fault& fault) {
  return Complain(where, FailureLine(FailureTexts(fault)));
}

int UsageError(std::string_view messageUtf8) {
  Complain("", messageUtf8);
  std::fputs("Справка: batchplan --help\n", stderr);
  return kExitUsage;
}
