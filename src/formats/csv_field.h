// A field of a CSV record (RFC 4180): as it is, or, when it holds the
// separator, a quote or a line break, enclosed in quotes with its quotes
// doubled.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// The room the field may take.
inline constexpr std::size_t CsvFieldRoom(std::string_view text) { return 2 * text.size() + 2; }

// The end of the field written at `out`.
inline char* PutCsvField(char* out, std::string_view text, char separator) {
  const bool quoted = std::ranges::any_of(
      text, [separator](char c) { return c == separator || c == '"' || c == '\r' || c == '\n'; });
  if (!quoted) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
  *out++ = '"';
  for (const char c : text) {
    if (c == '"') *out++ = '"';
    *out++ = c;
  }
  *out++ = '"';
  return out;
}
