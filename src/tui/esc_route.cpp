/*
 * Times Esc keys against kWindow to decide whether a following digit becomes a function key.
 */
#include "tui/esc_route.h"

namespace tui {

void EscRoute::EscTyped(Millis now) {
  secondEsc_ = lastEscAt_ && now - *lastEscAt_ <= kWindow;
  lastEscAt_ = now;
}

void EscRoute::UnusedEsc(Millis now) {
  if (secondEsc_) {
    armedAt_.reset();
  } else {
    armedAt_ = now;
  }
}

std::optional<Millis> EscRoute::Deadline() const {
  if (!armedAt_) return std::nullopt;
  // IsArmed still accepts an age of exactly kWindow, so an Esc at 5000 ms runs out at 6001.
  return *armedAt_ + kWindow + Millis{1};
}

KeyCode EscRoute::Take(KeyCode key, Millis now) {
  const bool armed = IsArmed(now);
  armedAt_.reset();
  if (!armed || key < '0' || key > '9') return key;
  return FunctionKey(key == '0' ? 10 : key - '0');
}

}  // namespace tui
