// One signal through a self-pipe: the handler notes it and writes a byte to
// the pipe, which the event loop polls next to the terminal; the loop learns
// of the signal without any work in the handler. The pipe may wake the loop
// for other signals too. The terminal back end notes its resize (SIGWINCH),
// a stop asked from outside (SIGTSTP) and the continue after a stop
// (SIGCONT) so.
#pragma once

#include <signal.h>

namespace tui {

class NotedSignal {
 public:
  // Installs the handler of `signal`, which wakes the loop through `wakeFd`
  // (a SelfPipe's write end).
  NotedSignal(int signal, int wakeFd);
  // Puts the earlier handling back.
  ~NotedSignal();
  NotedSignal(const NotedSignal&) = delete;
  NotedSignal& operator=(const NotedSignal&) = delete;

  // True if the signal came since the last call.
  bool Take();

 private:
  int signal_;
  struct sigaction previous_ {};
};

}  // namespace tui
