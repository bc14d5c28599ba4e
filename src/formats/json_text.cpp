#include "formats/json_text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "formats/put_bytes.h"
#include "formats/value_chars.h"

char* PutJsonString(char* out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  *out++ = '"';
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && c != '"' && c != '\\') {
      *out++ = c;
      continue;
    }
    *out++ = '\\';
    switch (c) {
      case '"':
      case '\\':
        *out++ = c;
        break;
      case '\b':
        *out++ = 'b';
        break;
      case '\f':
        *out++ = 'f';
        break;
      case '\n':
        *out++ = 'n';
        break;
      case '\r':
        *out++ = 'r';
        break;
      case '\t':
        *out++ = 't';
        break;
      default:
        out = PutBytes(out, "u00");
        *out++ = kHex[byte >> 4];
        *out++ = kHex[byte & 0xF];
    }
  }
  *out++ = '"';
  return out;
}

char* PutJsonNumber(char* out, Real value) {
  if (!std::isfinite(value)) return PutBytes(out, "null");
  // The library's digits of a value of few decimals and at most 11 digits
  // are its shortest ones (of more, not always), in fixed form, a whole
  // number with ".0".
  FewDecimals few;
  if (value != 0 && std::fabs(value) < 1e7 && few.Of(std::fabs(value))) {
    if (value < 0) *out++ = '-';
    out = few.Put(out);
    return few.TenThousandths == 0 ? PutBytes(out, ".0") : out;
  }
  return nlohmann::detail::to_chars(out, out + kJsonNumberRoom, value);
}
