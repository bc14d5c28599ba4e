// Bytes copied into a row being formatted. A row's pieces (member names,
// names, dates) are short: they are copied by a few moves in place, where a
// call to the library's copy for each of them costs more than the row's
// digits.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Copies `bytes` to `out`; the end of the copy.
inline char* PutBytes(char* out, std::string_view bytes) {
  const char* from = bytes.data();
  const std::size_t size = bytes.size();
  if (size > 32) {
    std::memcpy(out, from, size);
  } else if (size >= 16) {
    std::memcpy(out, from, 16);
    std::memcpy(out + size - 16, from + size - 16, 16);
  } else if (size >= 8) {
    std::memcpy(out, from, 8);
    std::memcpy(out + size - 8, from + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(out, from, 4);
    std::memcpy(out + size - 4, from + size - 4, 4);
  } else {
    for (std::size_t k = 0; k < size; ++k) out[k] = from[k];
  }
  return out + size;
}
