/*
 * Converts a text block by block, with flags that carry the line and end state between blocks, so
 * the cuts between blocks do not matter. End must follow the last block to close an open line.
 */
#include "cli/utf8_lines.h"

#include "text/cp866.h"

namespace {

constexpr char kEndOfTextMark = 26;

// The UTF-8 form of each code page 866 byte.
const std::array<std::string, 256>& Utf8Forms() {
  static const std::array<std::string, 256> forms = [] {
    std::array<std::string, 256> made;
    for (int byte = 0; byte < 256; ++byte)
      AppendUtf8(made[static_cast<std::size_t>(byte)],
                 Cp866ToUnicode(static_cast<unsigned char>(byte)));
    return made;
  }();
  return forms;
}

}  // namespace

Utf8Lines::Utf8Lines(BlockDestination& destination) : destination_(destination) {}

bool Utf8Lines::WriteBlock(std::string_view block) {
  // Reports success after the end mark, so that the caller does not take the ignored rest for a
  // write failure.
  if (ended_) return true;
  const std::array<std::string, 256>& forms = Utf8Forms();
  out_.clear();
  // Only a first guess: some characters take three bytes in UTF-8, and the string then grows.
  out_.reserve(block.size() * 2);
  for (const char byte : block) {
    if (pendingReturn_) {
      pendingReturn_ = false;
      if (byte == '\n') continue;  // CR LF is one line end
    }
    if (byte == kEndOfTextMark) {
      ended_ = true;
      break;
    }
    if (byte == '\r' || byte == '\n') {
      // The line feed goes out at the CR already. "A" CR in one block and LF "B" in the next give
      // "A", one LF and "B".
      pendingReturn_ = byte == '\r';
      lineOpen_ = false;
      out_ += '\n';
      continue;
    }
    lineOpen_ = true;
    if (static_cast<unsigned char>(byte) < 0x80)
      out_ += byte;
    else
      out_ += forms[static_cast<unsigned char>(byte)];
  }
  // Reached after the end mark as well, so the text before it in this block is still written.
  return destination_.WriteBlock(out_);
}

bool Utf8Lines::End() {
  if (!lineOpen_) return true;
  lineOpen_ = false;
  return destination_.WriteBlock("\n");
}
