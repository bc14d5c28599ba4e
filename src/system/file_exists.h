// The exists test of the file requests: whether a full name (code page 866)
// names any entry of the file system, a folder included.
#pragma once

#include <string_view>

// Any failure to look the name up (no such entry, no such folder, a name
// the system refuses) counts as not found.
bool FileExists(std::string_view fullName);
