// The terminal side of the Backend seam: the terminal's capabilities come
// from terminfo (ncurses' terminfo library), and the screen goes out
// through our own TerminalWriter, one write per frame, in the code set of
// the user's locale. Input is read from the terminal with poll/read and
// decoded by InputDecoder. It switches on SGR mouse reports with
// button-event tracking, follows terminal resizes, hands the terminal to
// other programs, and restores it on every way out. A stop asked from outside
// (SIGTSTP) gives the terminal back before the program stops, and after the
// continue (SIGCONT) the terminal is taken again and the screen drawn whole.
// On request it delivers SIGHUP, SIGTERM, SIGINT, SIGQUIT and a terminal
// that went away as EventKind::EndRequest events instead of ending at once.
#pragma once

#include <termios.h>

#include <deque>
#include <optional>
#include <string>

#include "terminal/end_signal.h"
#include "terminal/input_decoder.h"
#include "terminal/noted_signal.h"
#include "terminal/self_pipe.h"
#include "terminal/terminal_writer.h"
#include "tui/backend.h"

namespace tui {

class TerminalBackend : public Backend {
 public:
  // Takes the terminal on standard input and output; std::runtime_error
  // (the message in UTF-8) when they are not a terminal, its type is unknown
  // or it cannot address its cursor. Nothing is written to the terminal
  // before these checks.
  TerminalBackend();
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  Point Size() const override { return {writer_->Width(), writer_->Height()}; }
  void WriteCells(Point at, std::span<const Cell> cells) override;
  void SetCursor(std::optional<Point> at) override;
  void Flush() override;
  Event NextEvent() override;
  std::optional<Event> NextEventUntil(Millis deadline) override;
  std::optional<Event> PollEvent() override;
  // Also what the terminal sent and the kernel still holds, and a key whose
  // sequence was begun (once it is complete or has run out).
  void DropTypedAhead() override;
  void Suspend() override;
  void Resume() override;

  // From now on the end signals (EndSignal), and the end of the terminal, arrive as
  // an EndRequest event (the program then ends itself, see EndSignal::EndBy).
  void DeliverEndSignals();

 private:
  // Waits for input, a signal or the decoder's deadline, at most until `limit`.
  void WaitForInput(std::optional<Millis> limit);
  void TakeSignals();
  Event TakeEvent();
  void ReadInput();
  void Append(const std::vector<Event>& events);
  // Takes the terminal's size from the kernel; true if it changed.
  bool FollowTerminalSize();
  // Raw mode, the alternate screen and mouse reports on.
  void TakeTerminal();
  void ArmRestore();

  termios shellMode_{};
  SelfPipe signalWake_;  // the noted and the end signals wake the loop through it
  NotedSignal resizeSignal_{SIGWINCH, signalWake_.WriteFd()};
  NotedSignal stopSignal_{SIGTSTP, signalWake_.WriteFd()};
  NotedSignal continueSignal_{SIGCONT, signalWake_.WriteFd()};
  std::optional<EndSignal> endSignal_;
  bool terminalGone_ = false;
  InputDecoder decoder_;
  std::deque<Event> events_;
  std::optional<terminal::TerminalWriter> writer_;
};

}  // namespace tui
