// Sixteen bytes as one value, for the scans that pass over a file's bytes
// many at a time: the compiler keeps them in a vector register where the
// machine has one, and a comparison gives a lane of all ones where it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace byte_lanes {

using Bytes = unsigned char __attribute__((vector_size(16)));
inline constexpr std::size_t kLanes = sizeof(Bytes);

inline Bytes Load(const char* at) {
  Bytes bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

inline Bytes Each(unsigned char byte) { return Bytes{} + byte; }

// The lanes equal to `byte`: all ones there, zero elsewhere.
inline Bytes Equal(Bytes lanes, unsigned char byte) {
  return reinterpret_cast<Bytes>(lanes == Each(byte));
}

inline bool AnyLane(Bytes lanes) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The sum of the lanes, each of them at most 16.
inline int LaneSum(Bytes lanes) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  return static_cast<int>(((halves[0] + halves[1]) * kOnes) >> 56);
}

// One bit per lane that is not zero, the first lane lowest.
inline unsigned LaneBits(Bytes lanes) {
  unsigned bits = 0;
  for (std::size_t lane = 0; lane < kLanes; ++lane) bits |= (lanes[lane] & 1U) << lane;
  return bits;
}

}  // namespace byte_lanes
