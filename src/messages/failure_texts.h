// The wording of what the core reports, in one place: the two lines of the
// input error box, code page 866, with "~" around the parts drawn
// highlighted. The screen shows them in the box; the command line writes
// them on one line.
#pragma once

#include <string>

#include "failure/failure.h"

struct ErrorTexts {
  std::string Line1;
  std::string Line2;
  std::string Line3{};  // the system's reason of a file fault; empty for none
  bool operator==(const ErrorTexts&) const = default;
};

ErrorTexts FailureTexts(const Fault& fault);
// The title of the box that shows a fault: "ОШИБКА ФАЙЛА" for the files'
// faults, "ОШИБКА В ДАННЫХ" for those of the plant data.
std::string FailureTitle(FaultKind kind);
// The system's error number in the program's words ("нет места на диске",
// "нет доступа"), put after a file's name; "" for 0.
std::string SystemReasonText(int systemError);
