/*
 * Turns SIGWINCH into a readable pipe; writeFd is global because a signal handler gets no object.
 */
#include "tui/terminal_resize_signal.h"

#include <signal.h>

namespace tui {

namespace {

int writeFd = -1;
struct sigaction previousAction;

void OnResize(int) { SelfPipe::Wake(writeFd); }

}  // namespace

TerminalResizeSignal::TerminalResizeSignal() {
  writeFd = pipe_.WriteFd();
  struct sigaction action {};
  action.sa_handler = OnResize;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, &previousAction);
}

TerminalResizeSignal::~TerminalResizeSignal() {
  // The old action returns before writeFd is cleared, so a signal in between does not reach
  // OnResize with -1.
  sigaction(SIGWINCH, &previousAction, nullptr);
  writeFd = -1;
}

bool TerminalResizeSignal::Take() { return pipe_.Drain(); }

}  // namespace tui
