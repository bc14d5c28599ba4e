// The terminal side of the Backend seam, on ncursesw: cells go out as UTF-8
// through the code page 866 screen glyphs, and ncurses sends only what
// changed; input is read from the terminal with poll/read and decoded by
// InputDecoder (ncurses' own key decoding stays off). It switches on SGR
// mouse reports with button-event tracking, follows terminal resizes, hands
// the terminal to other programs, and restores it on every way out. On
// request it delivers SIGHUP, SIGTERM and a terminal that went away as
// EventKind::EndRequest events instead of ending at once.
#pragma once

#include <termios.h>

#include <array>
#include <deque>
#include <optional>

#include "tui/backend.h"
#include "tui/end_signal.h"
#include "tui/input_decoder.h"
#include "tui/terminal_resize_signal.h"

struct screen;  // ncurses' SCREEN

namespace tui {

class NcursesBackend : public Backend {
 public:
  // Takes the terminal on standard input and output; std::runtime_error
  // when they are not a terminal or its type is unknown.
  NcursesBackend();
  ~NcursesBackend() override;
  NcursesBackend(const NcursesBackend&) = delete;
  NcursesBackend& operator=(const NcursesBackend&) = delete;

  Point Size() const override;
  void WriteCells(Point at, std::span<const Cell> cells) override;
  void SetCursor(std::optional<Point> at) override { cursor_ = at; }
  void Flush() override;
  Event NextEvent() override;
  std::optional<Event> NextEventUntil(Millis deadline) override;
  std::optional<Event> PollEvent() override;
  void Suspend() override;
  void Resume() override;

  // From now on SIGHUP and SIGTERM, and the end of the terminal, arrive as
  // an EndRequest event (the program then ends itself, see EndSignal::EndBy).
  void DeliverEndSignals();

 private:
  // Waits for input, a resize or the decoder's deadline, at most until `limit`.
  void WaitForInput(std::optional<Millis> limit);
  Event TakeEvent();
  void ReadInput();
  void Append(const std::vector<Event>& events);
  // Takes the terminal's size from the kernel; true if it changed.
  bool FollowTerminalSize();
  short PairFor(int foreground, int background);
  void ArmRestore();

  termios shellMode_{};
  TerminalResizeSignal resizeSignal_;
  std::optional<EndSignal> endSignal_;
  bool terminalGone_ = false;
  screen* screen_ = nullptr;
  InputDecoder decoder_;
  std::deque<Event> events_;
  std::optional<Point> cursor_;
  int colors_ = 0;                  // 16, 8 or 0 (monochrome)
  std::array<short, 256> pairs_{};  // curses pair of (foreground, background), 0 until made
  short nextPair_ = 1;
};

}  // namespace tui
