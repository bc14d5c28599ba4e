/*
 * Gives the terminal back once per Arm. Arm keeps the mode and bytes in static storage where a
 * signal handler can read them; exit, std::terminate, the caught signals and RestoreNow then lead
 * to Restore, where the armed flag lets only the first through.
 */
#include "terminal/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace tui::TerminalRestore {

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

volatile std::sig_atomic_t armed = 0;
int terminalFd = -1;
termios savedMode;
char resetBytes[256];
std::size_t resetLength = 0;
struct sigaction previous[NSIG];
std::terminate_handler previousTerminate = nullptr;
bool installed = false;

bool IsFault(int signal) {
  return std::find(std::begin(kFaultSignals), std::end(kFaultSignals), signal) !=
         std::end(kFaultSignals);
}

// Async-signal-safe: write(2) and tcsetattr(3) only.
void Restore() {
  if (!armed) return;
  // Cleared before the writing, so that a signal arriving during it does not send the bytes a
  // second time.
  armed = 0;
  std::size_t done = 0;
  while (done < resetLength) {
    const ssize_t written = write(terminalFd, resetBytes + done, resetLength - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno != EINTR) {
      break;
    }
  }
  tcsetattr(terminalFd, TCSANOW, &savedMode);
}

void OnSignal(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  Restore();
  sigaction(signal, &previous[signal], nullptr);
  errno = savedErrno;
  // A real fault repeats when the handler returns, now under the old
  // handling; a signal that was sent is sent again.
  if (IsFault(signal) && info != nullptr && info->si_code > 0) return;
  // The full mask blocks this signal while the handler runs, so it stays pending and takes the old
  // handling once the handler returns.
  raise(signal);
}

void OnTerminate() {
  Restore();
  if (previousTerminate != nullptr) previousTerminate();
  std::abort();
}

void InstallWhereDefault(int signal) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
      (current.sa_flags & SA_SIGINFO) != 0) {
    return;
  }
  struct sigaction action {};
  action.sa_sigaction = OnSignal;
  action.sa_flags = SA_SIGINFO;
  sigfillset(&action.sa_mask);
  if (sigaction(signal, &action, &previous[signal]) != 0) previous[signal] = current;
}

void Install() {
  for (int signal : kEndSignals) InstallWhereDefault(signal);
  for (int signal : kFaultSignals) InstallWhereDefault(signal);
  previousTerminate = std::set_terminate(OnTerminate);
  std::atexit(RestoreNow);
  installed = true;
}

}  // namespace

void Arm(int fd, const termios& shellMode, std::string_view bytes) {
  // Disarmed while mode and bytes change, so a signal in between does not restore from half of
  // them.
  armed = 0;
  terminalFd = fd;
  savedMode = shellMode;
  resetLength = std::min(bytes.size(), sizeof resetBytes);
  std::memcpy(resetBytes, bytes.data(), resetLength);
  // A second Install would save OnTerminate as its own predecessor, and it would then call itself
  // without end.
  if (!installed) Install();
  armed = 1;
}

void Disarm() { armed = 0; }

void RestoreNow() { Restore(); }

}  // namespace tui::TerminalRestore
