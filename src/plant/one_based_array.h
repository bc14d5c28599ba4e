// A fixed table indexed from 1, as the plant's tables are numbered: the one
// place where plant numbers meet the zero-based storage.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, std::size_t N>
class OneBasedArray {
 public:
  static constexpr int Size() { return static_cast<int>(N); }

  T& operator[](int index) {
    assert(index >= 1 && index <= Size());
    return items_[static_cast<std::size_t>(index - 1)];
  }
  const T& operator[](int index) const {
    assert(index >= 1 && index <= Size());
    return items_[static_cast<std::size_t>(index - 1)];
  }

  bool operator==(const OneBasedArray&) const = default;

 private:
  std::array<T, N> items_{};
};
