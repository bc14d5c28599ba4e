#include "tui/esc_route.h"

namespace tui {

void EscRoute::UnusedEsc(Millis now) {
  if (IsArmed(now)) {
    armedAt_.reset();
  } else {
    armedAt_ = now;
  }
}

std::optional<Millis> EscRoute::Deadline() const {
  if (!armedAt_) return std::nullopt;
  return *armedAt_ + kWindow + Millis{1};
}

KeyCode EscRoute::Take(KeyCode key, Millis now) {
  const bool armed = IsArmed(now);
  armedAt_.reset();
  if (!armed || key < '0' || key > '9') return key;
  return FunctionKey(key == '0' ? 10 : key - '0');
}

}  // namespace tui
