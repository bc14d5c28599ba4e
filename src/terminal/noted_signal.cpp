/*
 * Keeps a flag and a wake-up descriptor per signal number, shared by handler and objects, so one
 * signal can serve only one live object at a time.
 */
#include "terminal/noted_signal.h"

#include <cassert>
#include <csignal>

#include "terminal/self_pipe.h"

namespace tui {

namespace {

int writeFds[NSIG];
volatile std::sig_atomic_t noted[NSIG];

void OnSignal(int signal) {
  noted[signal] = 1;
  SelfPipe::Wake(writeFds[signal]);
}

}  // namespace

NotedSignal::NotedSignal(int signal, int wakeFd) : signal_(signal) {
  assert(signal > 0 && signal < NSIG);
  // Filled in before sigaction, because the handler may run as soon as it is installed.
  writeFds[signal] = wakeFd;
  noted[signal] = 0;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, &previous_);
}

NotedSignal::~NotedSignal() {
  sigaction(signal_, &previous_, nullptr);
  writeFds[signal_] = -1;
}

bool NotedSignal::Take() {
  if (noted[signal_] == 0) return false;
  noted[signal_] = 0;
  return true;
}

}  // namespace tui
