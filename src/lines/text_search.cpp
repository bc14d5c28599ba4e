#include "lines/text_search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>

#include "lines/byte_lanes.h"
#include "text/folded_text.h"

namespace {

using namespace byte_lanes;

using ByteTable = std::array<unsigned char, 256>;

constexpr ByteTable kSmall = [] {
  ByteTable table{};
  for (unsigned code = 0; code < 256; ++code)
    table[code] = SmallCp866Letter(static_cast<unsigned char>(code));
  return table;
}();

// The capital form of each small letter; any other byte as it is.
constexpr ByteTable kCapital = [] {
  ByteTable table{};
  for (unsigned code = 0; code < 256; ++code) table[code] = static_cast<unsigned char>(code);
  for (unsigned code = 0; code < 256; ++code)
    if (kSmall[code] != code) table[kSmall[code]] = static_cast<unsigned char>(code);
  return table;
}();

unsigned char Small(char byte) { return kSmall[static_cast<unsigned char>(byte)]; }

constexpr std::size_t kSearchPiece = 1024 * 1024;

// The lanes that hold `byte` in either case.
Bytes EitherCase(Bytes lanes, unsigned char small) {
  return Equal(lanes, small) | Equal(lanes, kCapital[small]);
}

bool MatchesAt(std::string_view bytes, std::size_t at, std::string_view wanted) {
  for (std::size_t i = 0; i < wanted.size(); ++i)
    if (Small(bytes[at + i]) != static_cast<unsigned char>(wanted[i])) return false;
  return true;
}

// Where `wanted` (folded) first matches `bytes` in any case, or npos.
// Sixteen places at a time are passed over while none of them holds the
// text's first letter there and its last one where the text would end, in
// either case: two bytes far apart rule out almost every place at once.
std::size_t FindFolded(std::string_view bytes, std::string_view wanted) {
  const auto first = static_cast<unsigned char>(wanted.front());
  const auto lastLetter = static_cast<unsigned char>(wanted.back());
  const std::size_t back = wanted.size() - 1;
  const std::size_t last = bytes.size() - wanted.size();  // the last place it fits
  std::size_t at = 0;
  for (; at + kLanes <= last; at += kLanes) {
    const char* const here = bytes.data() + at;
    const Bytes places = EitherCase(Load(here), first) & EitherCase(Load(here + back), lastLetter);
    if (!AnyLane(places)) continue;
    for (unsigned bits = LaneBits(places); bits != 0; bits &= bits - 1) {
      const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(bits));
      if (MatchesAt(bytes, place, wanted)) return place;
    }
  }
  for (; at <= last; ++at)
    if (MatchesAt(bytes, at, wanted)) return at;
  return std::string_view::npos;
}

// A line never holds a line end or byte 26.
bool HoldsLineBytes(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\x1A", 3)) != std::string_view::npos;
}

}  // namespace

std::optional<FoundText> FindText(const LineIndex& lines, int fromLine, int fromColumn,
                                  std::string_view text, const SearchProgress& progress) {
  if (text.empty() || HoldsLineBytes(text)) return std::nullopt;
  while (!lines.WaitUntilCounted(std::chrono::milliseconds(100))) {
    if (progress && !progress(0)) return std::nullopt;
  }
  const std::optional<LineIndex::TextSpan> line = lines.SpanOf(std::max(fromLine, 0));
  if (!line) return std::nullopt;
  const std::string wanted = FoldedCp866(text);
  const std::uint64_t size = lines.File().Size();
  const auto buffer = std::make_unique_for_overwrite<char[]>(kSearchPiece);
  std::uint64_t offset =
      line->Begin + std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(fromColumn, 0)),
                                            line->End - line->Begin);
  while (offset + wanted.size() <= size) {
    if (progress && !progress(static_cast<double>(offset) / static_cast<double>(size)))
      return std::nullopt;
    const std::int64_t count = lines.File().ReadAt(offset, {buffer.get(), kSearchPiece});
    if (count < std::ssize(wanted)) return std::nullopt;
    const std::size_t at = FindFolded({buffer.get(), static_cast<std::size_t>(count)}, wanted);
    if (at != std::string_view::npos) {
      // Nothing here: the place lies past the lines shown, as all further ones do.
      const std::optional<LineIndex::TextPlace> place = lines.PlaceOf(offset + at);
      if (!place) return std::nullopt;
      constexpr std::uint64_t kWidest = 1U << 30;
      return FoundText{place->Line, static_cast<int>(std::min(place->Column, kWidest)),
                       static_cast<int>(wanted.size())};
    }
    // The next piece starts where the last place that did not fit in this one begins.
    offset += static_cast<std::uint64_t>(count) - (wanted.size() - 1);
  }
  return std::nullopt;
}
