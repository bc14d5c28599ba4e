// Time as the input side sees it: milliseconds on a steady clock, only ever
// compared and subtracted.
#pragma once

#include <chrono>

namespace tui {

using Millis = std::chrono::milliseconds;

inline Millis SteadyNow() {
  return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace tui
