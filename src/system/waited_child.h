// The child program being waited for, to whose process group (it leads its
// own) the end signals this program catches (SIGHUP, SIGTERM, SIGINT,
// SIGQUIT) are passed on: the program waits for the child and learns of the
// signal after it ended. The signal handler tells it of
// each end signal; a signal that came before the child was known reaches it
// once it is.
#pragma once

#include <sys/types.h>

class WaitedChild {
 public:
  // While it lives, end signals are passed on to the process group `group`
  // too; one that came already is passed on at once.
  explicit WaitedChild(pid_t group);
  ~WaitedChild();
  WaitedChild(const WaitedChild&) = delete;
  WaitedChild& operator=(const WaitedChild&) = delete;

  // For the signal handler (async-signal-safe): `signal` came; passes it on
  // to the group of the child being waited for, if any, and keeps the first for a child
  // started later.
  static void PassOn(int signal);
  // No end signal has come yet (the handlers were just installed).
  static void Forget();
};
