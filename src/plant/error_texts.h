// What went wrong in an operation of the core: the two lines of the input
// error box, code page 866, exactly as the box shows them. The core returns
// them; the screen side shows them.
#pragma once

#include <optional>
#include <string>

struct ErrorTexts {
  std::string Line1;
  std::string Line2;
  bool operator==(const ErrorTexts&) const = default;
};

// Nothing when the operation succeeded.
using Failure = std::optional<ErrorTexts>;
