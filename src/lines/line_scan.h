// How the program's text files split into lines: a line ends at CR, at CR LF
// (the LF belongs to that line end) or at LF alone; byte 26 ends the text as
// the physical end does, and a last line without a line end is a line too.
// ScanLines is fed a file piece by piece and keeps in LineScan what it needs
// between pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

struct LineScan {
  bool AfterCr = false;    // the byte before was a CR: an LF now belongs to its line end
  bool LineOpen = false;   // bytes of a line whose end has not come yet were seen
  bool TextEnded = false;  // byte 26 was seen
};

namespace line_scan_detail {

inline constexpr char kCarriageReturn = '\r';
inline constexpr char kLineFeed = '\n';
inline constexpr char kEndOfText = 26;

inline bool EndsText(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code <= 26 && ((1U << code) & ((1U << 13) | (1U << 10) | (1U << 26))) != 0;
}

// The first byte from `from` on that is a CR, an LF or byte 26. Eight bytes
// at a time are passed over while none of them is below 27, which is what
// ordinary text is.
inline std::size_t NextLineByte(std::string_view bytes, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  while (from + sizeof(std::uint64_t) <= bytes.size()) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + from, sizeof word);
    if (((word - kOnes * 27) & ~word & kHighBits) != 0) break;  // a byte below 27
    from += sizeof word;
  }
  while (from < bytes.size() && !EndsText(bytes[from])) ++from;
  return from;
}

}  // namespace line_scan_detail

// Passes over the bytes of `bytes` from `from` on (at least 1: the byte
// before is looked at) in stretches of kSkipStretch, many at a time, while
// the line ends passed stay fewer than `most` and no byte 26 comes; adds the
// line ends passed to `lines`, leaves `scan` as ScanLines would and returns
// where it stopped. Counting needs the exact place of only a few line ends,
// so it scans the stretches that hold them and passes over the rest.
inline constexpr std::size_t kSkipStretch = 256;
std::size_t SkipLines(std::string_view bytes, std::size_t from, int most, int& lines,
                      LineScan& scan);

// Scans `bytes`, which start at file offset `offset`. Each run of a line's
// characters goes to consumer.Text(run); each line end to
// consumer.LineEnd(nextLineStart, afterCr), which returns false to stop
// there (afterCr: an LF at nextLineStart still belongs to this line end).
// Returns how many bytes were taken; it stops before byte 26.
template <typename Consumer>
std::size_t ScanLines(std::string_view bytes, std::uint64_t offset, LineScan& scan,
                      Consumer& consumer) {
  using namespace line_scan_detail;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t end = NextLineByte(bytes, i);
    if (end > i) {
      consumer.Text(bytes.substr(i, end - i));
      scan.LineOpen = true;
      scan.AfterCr = false;
    }
    if (end == bytes.size()) break;
    const char byte = bytes[end];
    if (byte == kEndOfText) {
      scan.TextEnded = true;
      return end;
    }
    i = end + 1;
    if (byte == kLineFeed && scan.AfterCr) {
      scan.AfterCr = false;
      continue;
    }
    scan.AfterCr = byte == kCarriageReturn;
    scan.LineOpen = false;
    if (!consumer.LineEnd(offset + i, scan.AfterCr)) return i;
  }
  return bytes.size();
}
