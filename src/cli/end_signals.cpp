#include "cli/end_signals.h"

#include <signal.h>

#include <atomic>

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> deferrals{0};
std::atomic<int> received{0};

void EndBy(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  ::sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
  ::raise(signal);
}

// Without SA_RESTART, so that a read or write waiting on a pipe returns.
void OnEndSignal(int signal) {
  if (deferrals.load() == 0) {
    EndBy(signal);
    return;
  }
  int none = 0;
  received.compare_exchange_strong(none, signal);
}

}  // namespace

void EndSignals::Catch() {
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  ::sigemptyset(&action.sa_mask);
  for (const int signal : kEndSignals) ::sigaddset(&action.sa_mask, signal);
  for (const int signal : kEndSignals) {
    struct sigaction old {};
    // A signal ignored by whoever started the program stays ignored.
    if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

bool EndSignals::Received() { return received.load() != 0; }

EndSignals::Deferral::Deferral() { ++deferrals; }

EndSignals::Deferral::~Deferral() {
  if (--deferrals == 0 && received.load() != 0) EndBy(received.load());
}
