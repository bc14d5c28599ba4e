/*
 * Converts report text block by block and passes each result on at once. The state kept between
 * blocks lets a line end or the end of the text fall anywhere, so blocks must come in order, with
 * Finish after the last.
 */
#include "formats/utf8_blocks.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "text/cp866.h"

namespace {

// Each byte's UTF-8 form: its length, then up to three bytes.
struct Utf8Form {
  std::uint8_t Length;
  char Bytes[3];
};

const std::array<Utf8Form, 256>& Utf8Forms() {
  static const std::array<Utf8Form, 256> forms = [] {
    std::array<Utf8Form, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
      const std::string utf8 = Cp866ToUtf8(std::string(1, static_cast<char>(byte)));
      Utf8Form& form = table[static_cast<std::size_t>(byte)];
      form.Length = static_cast<std::uint8_t>(utf8.size());
      std::memcpy(form.Bytes, utf8.data(), utf8.size());
    }
    return table;
  }();
  return forms;
}

// Eight bytes at once that are all printable ASCII (0x20..0x7F).
bool AllPlainAscii(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  // A high bit, or a byte below 0x20 (its subtraction borrows into bit 7).
  return ((word | (word - 0x20 * kOnes)) & kHighBits) == 0;
}

}  // namespace

Utf8Blocks::Utf8Blocks(BlockDestination& destination) : destination_(destination) {}

bool Utf8Blocks::WriteBlock(std::string_view block) {
  if (ended_) return true;
  // Three bytes of room per input byte cover the longest form, and also the fixed three-byte copy
  // below, which may write past a shorter form's end.
  if (room_ < 3 * block.size()) {
    room_ = 3 * block.size();
    converted_ = std::make_unique_for_overwrite<char[]>(room_);
  }
  const std::array<Utf8Form, 256>& forms = Utf8Forms();
  const char* in = block.data();
  const char* const end = in + block.size();
  char* out = converted_.get();
  // "A\r" followed by "\nB" gives "A\n" and then "B": the LF was already written for the CR.
  if (afterCr_ && in != end) {
    if (*in == '\n') ++in;
    afterCr_ = false;
  }
  while (in != end) {
    if (end - in >= 8 && AllPlainAscii(in)) {
      std::memcpy(out, in, 8);
      in += 8;
      out += 8;
      continue;
    }
    const char c = *in++;
    if (c == '\r') {
      *out++ = '\n';
      if (in == end) {
        afterCr_ = true;
      } else if (*in == '\n') {
        ++in;
      }
    } else if (c == '\x1A') {
      // The rest of this block is dropped, and later blocks are accepted without being written.
      ended_ = true;
      break;
    } else {
      const Utf8Form& form = forms[static_cast<unsigned char>(c)];
      std::memcpy(out, form.Bytes, 3);
      out += form.Length;
    }
  }
  // A block that yields no bytes leaves the flag as it was.
  if (out != converted_.get()) lineOpen_ = out[-1] != '\n';
  return destination_.WriteBlock(
      {converted_.get(), static_cast<std::size_t>(out - converted_.get())});
}

void Utf8Blocks::Finish() {
  // An empty text gets no line end, and a second call adds nothing.
  if (lineOpen_) destination_.WriteBlock("\n");
  lineOpen_ = false;
}
