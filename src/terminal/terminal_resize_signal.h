// SIGWINCH through a self-pipe: the handler notes the resize and writes a
// byte to the pipe, which the event loop polls next to the terminal; it
// learns of the resize without any work in the signal handler. The pipe
// may wake the loop for other signals too.
#pragma once

namespace tui {

class TerminalResizeSignal {
 public:
  // Installs the handler, which wakes the loop through `wakeFd` (a
  // SelfPipe's write end).
  explicit TerminalResizeSignal(int wakeFd);
  ~TerminalResizeSignal();
  TerminalResizeSignal(const TerminalResizeSignal&) = delete;
  TerminalResizeSignal& operator=(const TerminalResizeSignal&) = delete;

  // True if a resize was signalled since the last call.
  bool Take();
};

}  // namespace tui
