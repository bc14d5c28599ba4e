#include "cli/diagnostics.h"

#include <cstdio>

#include "cli/exit_status.h"
#include "cli/standard_streams.h"
#include "cli/system_reason.h"
#include "text/cp866.h"

std::string FailureLine(const ErrorTexts& texts) {
  std::string line = texts.Line1;
  if (!texts.Line2.empty()) line += ' ' + texts.Line2;
  // The marks go; a highlighted part that the box runs into a name
  // ("Продукт"B) is set off from it by a blank.
  std::string unmarked;
  bool highlighted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] != '~') {
      unmarked += line[at];
      continue;
    }
    highlighted = !highlighted;
    if (!highlighted && at + 1 < line.size() && line[at + 1] != ' ') unmarked += ' ';
  }
  while (!unmarked.empty() && unmarked.back() == ' ') unmarked.pop_back();
  if (!texts.Line3.empty()) unmarked += ": " + texts.Line3;
  return Cp866ToUtf8(unmarked);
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

int Complain(std::string_view where, const Fault& fault, int systemError) {
  std::string message = FailureLine(FailureTexts(fault));
  // A fault that carries its own reason has it in its line already.
  if (systemError != 0 && fault.SystemError == 0)
    message.append(": ").append(SystemReason(systemError));
  return Complain(where, message);
}

int UsageError(std::string_view messageUtf8) {
  // The status from Complain is dropped, because wrong usage returns 2 and not 1.
  Complain("", messageUtf8);
  std::fputs("Справка: batchplan --help\n", stderr);
  return kExitUsage;
}
