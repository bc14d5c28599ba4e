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
  bool operator==(const ErrorTexts&) const = default;
};

ErrorTexts FailureTexts(const Fault& fault);
