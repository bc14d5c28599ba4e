// Values as scripts take them: names in UTF-8 without the blanks that pad
// them to their width, numbers with their full value.
#pragma once

#include <string>
#include <string_view>

#include "numbers/real.h"

// A code page 866 name in UTF-8, its trailing blanks dropped.
std::string ScriptName(std::string_view cp866Name);

// The shortest decimal text that reads back as exactly `value`
// ("110", "0.33", "1.2345678901234567e+20").
std::string FullNumber(Real value);
