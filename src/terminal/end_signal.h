// SIGHUP, SIGTERM, SIGINT and SIGQUIT through a self-pipe, for a program
// that ends in its own time: the handler records the signal, writes a byte
// to the pipe that wakes the event loop (the pipe may wake it for other
// signals too), and passes the signal on to the process group of a child
// program being waited for (WaitedChild);
// the loop then delivers it as an EventKind::EndRequest event. While no
// EndSignal lives, the signals keep their earlier handling.
#pragma once

namespace tui {

class EndSignal {
 public:
  // Installs the handlers, which wake the loop through `wakeFd` (a
  // SelfPipe's write end).
  explicit EndSignal(int wakeFd);
  // Puts the earlier handling back.
  ~EndSignal();
  EndSignal(const EndSignal&) = delete;
  EndSignal& operator=(const EndSignal&) = delete;

  // The signal recorded first when one came since the last call, else 0.
  int Take();

  // Ends the program by `signal` as if it had never been caught: default
  // handling, unblocked, sent again; exits with 128 + signal should it
  // survive that.
  [[noreturn]] static void EndBy(int signal);
};

}  // namespace tui
