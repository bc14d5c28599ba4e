/*
 * Moves the line count forward over whole stretches by comparing vector lanes, and stops at a
 * stretch that ScanLines has to take byte by byte.
 */
#include "lines/line_scan.h"

#include "lines/byte_lanes.h"

std::size_t SkipLines(std::string_view bytes, std::size_t from, int most, int& lines,
                      LineScan& scan) {
  using namespace byte_lanes;
  using namespace line_scan_detail;
  const Bytes one = Each(1);
  const std::size_t start = from;
  // A line end is an LF or a CR, less the LFs that follow a CR.
  while (from + kSkipStretch <= bytes.size()) {
    Bytes ends{}, ended{};
    for (std::size_t lane = 0; lane < kSkipStretch; lane += kLanes) {
      const char* const at = bytes.data() + from + lane;
      const Bytes here = Load(at);
      const Bytes afterCr = Equal(Load(at - 1), kCarriageReturn);
      // CR LF LF gives two line ends: the CR and the second LF.
      ends += ((Equal(here, kLineFeed) & ~afterCr) | Equal(here, kCarriageReturn)) & one;
      ended |= Equal(here, kEndOfText);
    }
    const int count = LaneSum(ends);
    // Leaving before from moves keeps this stretch whole for the caller's scan.
    if (AnyLane(ended) || count >= most) break;
    most -= count;
    lines += count;
    from += kSkipStretch;
  }
  if (from > start) {
    // The last byte passed settles the state alone; with nothing passed, scan stays as it was.
    const char last = bytes[from - 1];
    scan.AfterCr = last == kCarriageReturn;
    scan.LineOpen = last != kCarriageReturn && last != kLineFeed;
  }
  return from;
}
