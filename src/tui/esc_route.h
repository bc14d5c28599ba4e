// The hand-typed route to F1..F10 for terminals that keep function keys for
// themselves: Esc, then a digit 1..9 or 0 within kWindow. Only an Esc that
// did nothing else arms it (the application decides that), and not the second
// of two Escs typed one after the other within kWindow in any loop (Esc to close a dialog and
// Esc again out of habit); any other key and any click disarm it. Function keys are never
// changed: Esc and a function key typed one after the other stay two keys.
#pragma once

#include <optional>

#include "tui/clock.h"
#include "tui/keys.h"

namespace tui {

class EscRoute {
 public:
  static constexpr Millis kWindow{1000};

  // Every key and click, in whatever loop reads it, before it is handled: an
  // Esc at `now`, which may follow another within kWindow, or anything else.
  void EscTyped(Millis now);
  void OtherTyped() { lastEscAt_.reset(); }
  // An Esc that nothing used, at `now`: arms the route unless it was the
  // second of two Escs, which disarms it.
  void UnusedEsc(Millis now);
  void Disarm() { armedAt_.reset(); }
  bool IsArmed(Millis now) const { return armedAt_ && now - *armedAt_ <= kWindow; }
  // Whether an Esc armed it, however long ago (no clock needed).
  bool WasArmed() const { return armedAt_.has_value(); }
  // When an armed route runs out.
  std::optional<Millis> Deadline() const;
  // The key that the route makes of a key pressed at `now`, which ends the
  // route: a digit becomes F1..F10 while armed, anything else stays.
  KeyCode Take(KeyCode key, Millis now);

 private:
  std::optional<Millis> armedAt_;
  std::optional<Millis> lastEscAt_;
  bool secondEsc_ = false;
};

}  // namespace tui
