#include "tui/terminal_resize_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace tui {

namespace {

int writeFd = -1;
struct sigaction previousAction;

void OnResize(int) {
  const int savedErrno = errno;
  const char byte = 'w';
  [[maybe_unused]] auto written = write(writeFd, &byte, 1);  // a full pipe is signal enough
  errno = savedErrno;
}

}  // namespace

TerminalResizeSignal::TerminalResizeSignal() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot open a pipe");
  readFd_ = fds[0];
  writeFd = fds[1];
  struct sigaction action {};
  action.sa_handler = OnResize;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, &previousAction);
}

TerminalResizeSignal::~TerminalResizeSignal() {
  sigaction(SIGWINCH, &previousAction, nullptr);
  close(writeFd);
  close(readFd_);
  writeFd = -1;
}

bool TerminalResizeSignal::Take() {
  bool signalled = false;
  char buffer[64];
  while (read(readFd_, buffer, sizeof buffer) > 0) signalled = true;
  return signalled;
}

}  // namespace tui
