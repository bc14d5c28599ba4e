// What went wrong in an operation of the core: the two lines of the input
// error box, code page 866, exactly as the box shows them. The core returns
// them; the screen side shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ErrorTexts {
  std::string Line1;
  std::string Line2;
  bool operator==(const ErrorTexts&) const = default;
};

// Nothing when the operation succeeded.
using Failure = std::optional<ErrorTexts>;

// A file that could not be created, written or closed: "Ошибка записи файла"
// and the full file name highlighted between quotes.
ErrorTexts WriteFailureTexts(std::string_view fileName);
// A file that could not be opened or read: "Ошибка открытия файла" and the
// name highlighted between quotes.
ErrorTexts OpenFailureTexts(std::string_view fileName);
