// Names as scripts take them: in UTF-8 without the blanks that pad them to
// their width.
#pragma once

#include <string>
#include <string_view>

// A code page 866 name in UTF-8, its trailing blanks dropped.
std::string ScriptName(std::string_view cp866Name);
