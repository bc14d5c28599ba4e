// The pipe through which a signal handler wakes the event loop: the handler
// writes one byte to WriteFd() (async-signal-safe), the loop polls ReadFd()
// and drains it. Both ends are non-blocking and closed on exec, so a full
// pipe never blocks a handler and a started program inherits neither.
#pragma once

namespace tui {

class SelfPipe {
 public:
  // std::runtime_error when no pipe can be opened.
  SelfPipe();
  ~SelfPipe();
  SelfPipe(const SelfPipe&) = delete;
  SelfPipe& operator=(const SelfPipe&) = delete;

  int ReadFd() const { return readFd_; }
  int WriteFd() const { return writeFd_; }
  // Reads away what the handler wrote; true when there was anything.
  bool Drain();

  // For a handler: writes the wake-up byte to `fd`, keeping errno.
  static void Wake(int fd);

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
};

}  // namespace tui
