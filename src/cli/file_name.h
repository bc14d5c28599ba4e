// A file named on the command line: the UTF-8 form the user typed, for the
// messages, and the code page 866 form that the program's files take.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "failure/failure.h"

struct FileName {
  std::string Utf8;
  std::string Cp866;

  // "-": standard input or output.
  bool IsStandardStream() const { return Utf8 == "-"; }
};

// The name, or nothing (the problem reported) when it has a character
// without a code page 866 form.
std::optional<FileName> NameOnCommandLine(std::string_view utf8);

// The name with its extension (".dat", say) replaced by `extension`, or
// `extension` appended when the last part of the name has none.
std::string WithExtension(std::string_view utf8, std::string_view extension);

// Why a result cannot go under the name: the write failure texts when the
// name is that of a folder or of anything else that is not a regular file;
// nothing for a regular file or a new name.
Failure CheckWritable(const FileName& name);
