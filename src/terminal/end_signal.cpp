/*
 * Handler and event loop share file-level variables, so only one EndSignal may live at a time. The
 * constructor resets them before installing the handler, which records and forwards a signal. The
 * loop collects it with Take, and EndBy finishes the program.
 */
#include "terminal/end_signal.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>

#include "system/waited_child.h"
#include "terminal/self_pipe.h"

namespace tui {

namespace {

constexpr int kSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};

int writeFd = -1;
volatile std::sig_atomic_t recorded = 0;
volatile std::sig_atomic_t pending = 0;  // a signal came since the last Take
struct sigaction previous[std::size(kSignals)];

void OnEndSignal(int signal) {
  const int savedErrno = errno;
  if (recorded == 0) recorded = signal;
  pending = 1;
  WaitedChild::PassOn(signal);
  errno = savedErrno;
  SelfPipe::Wake(writeFd);
}

}  // namespace

EndSignal::EndSignal(int wakeFd) {
  writeFd = wakeFd;
  recorded = 0;
  pending = 0;
  WaitedChild::Forget();
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  // Blocks all four during the handler, so one end signal can't interrupt another's handling.
  for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
  for (std::size_t k = 0; k < std::size(kSignals); ++k) {
    sigaction(kSignals[k], &action, &previous[k]);
  }
}

EndSignal::~EndSignal() {
  for (std::size_t k = 0; k < std::size(kSignals); ++k) {
    sigaction(kSignals[k], &previous[k], nullptr);
  }
  writeFd = -1;
}

int EndSignal::Take() {
  if (pending == 0) return 0;
  // Only the flag is cleared: after SIGINT, a later SIGTERM makes Take return SIGINT again.
  pending = 0;
  return recorded;
}

void EndSignal::EndBy(int signal) {
  std::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  // While blocked, the raised signal would merely stay pending.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace tui
