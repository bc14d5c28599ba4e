// The seam between the views and a terminal: screen size, writing a row of
// cells, the cursor, flushing, and the next event. The ncurses back end and
// the headless back end for tests are its two sides; nothing above it
// knows about curses.
#pragma once

#include <optional>
#include <span>

#include "tui/clock.h"
#include "tui/event.h"
#include "tui/geometry.h"
#include "tui/screen_cell.h"

namespace tui {

class Backend {
 public:
  virtual ~Backend() = default;

  virtual Point Size() const = 0;
  // Writes cells at (x, y) on the screen; cells outside the screen are dropped.
  virtual void WriteCells(Point at, std::span<const Cell> cells) = 0;
  // Shows the cursor at a screen cell, or hides it.
  virtual void SetCursor(std::optional<Point> at) = 0;
  // Makes what was written visible.
  virtual void Flush() = 0;
  // Waits for the next event; a terminal resize arrives as EventKind::Resize.
  virtual Event NextEvent() = 0;
  // Waits for the next event until a point of Now()'s clock; nothing when
  // that came first. A back end without a clock waits as NextEvent does.
  virtual std::optional<Event> NextEventUntil(Millis deadline) {
    (void)deadline;
    return NextEvent();
  }
  virtual Millis Now() const { return SteadyNow(); }
  // An event that has already arrived, without waiting; nothing when none
  // has. For work that runs outside the loop and looks at the keys now and
  // then (a long calculation).
  virtual std::optional<Event> PollEvent() { return std::nullopt; }
  // Drops the keys and clicks that have arrived and not been taken yet
  // (typed ahead of what the screen shows next); other events stay.
  virtual void DropTypedAhead() {}
  // Hands the terminal to another program in its normal mode, and takes it back.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace tui
