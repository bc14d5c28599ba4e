/*
 * The handler's static calls and the object's lifetime meet in two variables that a signal handler
 * may safely touch.
 */
#include "system/waited_child.h"

#include <signal.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t firstSignal = 0;
volatile std::sig_atomic_t childGroup = 0;

}  // namespace

WaitedChild::WaitedChild(pid_t group) {
  // Set before the check: a signal between the two may be sent twice, but isn't missed.
  childGroup = group;
  if (firstSignal != 0) kill(-group, firstSignal);
}

WaitedChild::~WaitedChild() { childGroup = 0; }

void WaitedChild::PassOn(int signal) {
  if (firstSignal == 0) firstSignal = signal;
  if (childGroup > 0) kill(-static_cast<pid_t>(childGroup), signal);
}

void WaitedChild::Forget() { firstSignal = 0; }
