// File name extensions as the user types them: a name that already ends
// with the extension, in any letter case, is not given a second one.
#pragma once

#include <string>
#include <string_view>

// Whether `name` ends with `extension` (".dat"), ASCII letter case ignored.
bool HasExtension(std::string_view name, std::string_view extension);

// `name` with `extension` appended unless it has it already.
std::string AppendExtension(std::string_view name, std::string_view extension);

// `name` without `extension` at its end, when it has it.
std::string_view WithoutExtension(std::string_view name, std::string_view extension);
