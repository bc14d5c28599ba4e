// SIGWINCH through a self-pipe: the handler writes a byte, the event loop
// polls the pipe's read end next to the terminal and learns of a resize
// without any work in the signal handler.
#pragma once

#include "tui/self_pipe.h"

namespace tui {

class TerminalResizeSignal {
 public:
  // Opens the pipe and installs the handler; std::runtime_error on failure.
  TerminalResizeSignal();
  ~TerminalResizeSignal();
  TerminalResizeSignal(const TerminalResizeSignal&) = delete;
  TerminalResizeSignal& operator=(const TerminalResizeSignal&) = delete;

  // The descriptor to poll for reading.
  int Fd() const { return pipe_.ReadFd(); }
  // Empties the pipe; true if a resize had been signalled.
  bool Take();

 private:
  SelfPipe pipe_;
};

}  // namespace tui
