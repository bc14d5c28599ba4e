/*
 * Walks UTF-8 text from the front, copies printable characters and turns the rest into hex
 * escapes. AppendVisible does the work on one piece and returns how far it got, so a caller with a
 * stream passes the untaken tail again in front of the next piece. VisibleText runs it once over a
 * whole string, and VisibleCp866 converts that result character by character.
 */
#include "text/visible_text.h"

#include <optional>

#include "text/cp866.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The highest digit comes first: 0x9B with 4 digits is shifted by 12, 8, 4 and 0, which gives
// 009B.
void AppendEscape(std::string& out, std::string_view prefix, unsigned value, int digits) {
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out += kHexDigits[(value >> shift) & 15];
}

bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

// The longest UTF-8 sequence whose start `text` could still be.
bool CouldBeCutCharacter(std::string_view text) {
  // No UTF-8 character is longer than four bytes, so a failed decode with that many at hand means
  // malformed, not cut.
  if (text.empty() || text.size() >= 4) return false;
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead >= 0xF8) return false;
  // A continuation byte in the lead gets length 1 and is refused below. E2 82 gets length 3 with 2
  // bytes present, so it may still be completed.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length <= text.size()) return false;
  for (const char c : text.substr(1)) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace

std::size_t AppendVisible(std::string& out, std::string_view utf8, LineBreaks lineBreaks,
                          bool moreFollows) {
  const bool keep = lineBreaks == LineBreaks::Kept;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::string_view rest = utf8.substr(at);
    const auto byte = static_cast<unsigned char>(rest.front());
    if (byte >= 0x20 && byte < 0x7F) {
      out += rest.front();
      ++at;
      continue;
    }
    if (keep && (byte == '\n' || byte == '\t')) {
      out += rest.front();
      ++at;
      continue;
    }
    if (keep && byte == '\r') {
      // Whether a line feed comes next is not known yet. With nothing to follow, a lone carriage
      // return falls through and is escaped.
      if (rest.size() == 1 && moreFollows) break;
      if (rest.size() > 1 && rest[1] == '\n') {
        out += "\r\n";
        at += 2;
        continue;
      }
    }
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(rest);
    if (!decoded) {
      if (moreFollows && CouldBeCutCharacter(rest)) break;
      // One byte is escaped and decoding restarts at the next, so a valid character right after a
      // bad byte survives.
      AppendEscape(out, "\\x", byte, 2);
      ++at;
      continue;
    }
    const auto length = static_cast<std::size_t>(decoded->Length);
    if (!IsControl(decoded->Character)) {
      out.append(rest.substr(0, length));
    } else if (decoded->Character < 0x80) {
      AppendEscape(out, "\\x", static_cast<unsigned>(decoded->Character), 2);
    } else {
      AppendEscape(out, "\\u", static_cast<unsigned>(decoded->Character), 4);
    }
    at += length;
  }
  return at;
}

std::string VisibleText(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  AppendVisible(text, utf8, LineBreaks::Escaped);
  return text;
}

std::string VisibleCp866(std::string_view utf8) {
  // The escapes are ASCII, which code page 866 shares, so they pass through the conversion below
  // unchanged.
  const std::string visible = VisibleText(utf8);
  std::string text;
  text.reserve(visible.size());
  std::string_view rest = visible;
  while (!rest.empty()) {
    // VisibleText leaves only valid UTF-8.
    const DecodedUtf8 decoded = *DecodeUtf8(rest);
    rest.remove_prefix(static_cast<std::size_t>(decoded.Length));
    if (const std::optional<unsigned char> byte = UnicodeToCp866(decoded.Character)) {
      text += static_cast<char>(*byte);
    } else if (decoded.Character <= 0xFFFF) {
      AppendEscape(text, "\\u", static_cast<unsigned>(decoded.Character), 4);
    } else {
      AppendEscape(text, "\\U", static_cast<unsigned>(decoded.Character), 8);
    }
  }
  return text;
}
