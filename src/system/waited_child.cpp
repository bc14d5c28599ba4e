#include "system/waited_child.h"

#include <signal.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t firstSignal = 0;
volatile std::sig_atomic_t childPid = 0;

}  // namespace

WaitedChild::WaitedChild(pid_t pid) {
  childPid = pid;
  if (firstSignal != 0) kill(pid, firstSignal);
}

WaitedChild::~WaitedChild() { childPid = 0; }

void WaitedChild::PassOn(int signal) {
  if (firstSignal == 0) firstSignal = signal;
  if (childPid > 0) kill(static_cast<pid_t>(childPid), signal);
}

void WaitedChild::Forget() { firstSignal = 0; }
