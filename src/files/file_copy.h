// Writing bytes out whole, and copying one open file into another (the
// backup of a text written over in place, and putting it back).
#pragma once

#include <cstddef>

// Writes all `count` bytes, going on after short writes and interruptions;
// false, with errno set (EIO for a write that took nothing), when one failed.
bool WriteAllBytes(int to, const char* bytes, std::size_t count);

// Copies everything of `from` from its start to the current position of
// `to`; false, with errno set, when a read or write failed.
bool CopyFileBytes(int from, int to);
