/*
 * Carries SIGWINCH to the event loop through file-wide state, so one object at a time can use it;
 * several resizes before a Take count as one.
 */
#include "terminal/terminal_resize_signal.h"

#include <signal.h>

#include <csignal>

#include "terminal/self_pipe.h"

namespace tui {

namespace {

int writeFd = -1;
volatile std::sig_atomic_t resized = 0;
struct sigaction previousAction;

void OnResize(int) {
  resized = 1;
  SelfPipe::Wake(writeFd);
}

}  // namespace

TerminalResizeSignal::TerminalResizeSignal(int wakeFd) {
  writeFd = wakeFd;
  resized = 0;
  struct sigaction action {};
  action.sa_handler = OnResize;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, &previousAction);
}

TerminalResizeSignal::~TerminalResizeSignal() {
  // The old handling returns first, so this handler is no longer installed when the descriptor
  // goes.
  sigaction(SIGWINCH, &previousAction, nullptr);
  writeFd = -1;
}

bool TerminalResizeSignal::Take() {
  if (resized == 0) return false;
  resized = 0;
  return true;
}

}  // namespace tui
